/*
 * Tests RunVerifierProcess against a fake verifier whose path comes from FAKE_VERIFIER and whose
 * behaviour is chosen by the single line written to the replay file. The tests check exit codes,
 * captured output, the wall-time and CPU limits, and a missing program. LastLineOf is tested
 * separately.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "VerifierProcess.hpp"

using namespace std::chrono_literals;

namespace {

using TSteady = std::chrono::steady_clock;

// A replay file telling the fake verifier what to do (see fake-verifier.sh).
class VerifierProcess : public ::testing::Test {
protected:
    // The path is fixed per process, so every test in it rewrites and then removes the same file.
    void TearDown() override { std::filesystem::remove(file); }

    TVerifierProcessResult Run(const std::string& instruction, const TVerifierLimits& limits = {}) {
        // The temporary ofstream flushes and closes at the end of the statement, before the
        // verifier reads the file.
        std::ofstream(file) << instruction << "\n";
        return RunVerifierProcess(FAKE_VERIFIER, file.string(), limits);
    }

    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("zarnix-verifier-test-" + std::to_string(getpid()) + ".zreplay");
};

}  // namespace

// An empty expected line means the last output line must instead start with "replaying ".
TEST_F(VerifierProcess, ExitAndLastLineComeBack) {
    struct Case {
        const char* instruction;
        int exitCode;
        const char* lastLine;
    } cases[] = {
        {"same 1200 3", 0, "replay: score=1200 stage=3 steps=600 verdict=same"},
        {"different 7 2", 1, "replay: score=7 stage=2 steps=600 verdict=different"},
        {"damaged", 3, ""},
        {"other-rules", 4, ""},
        // Standard input is empty: the program cannot wait on the server's.
        {"stdin 5 1", 0, "replay: score=5 stage=1 steps=600 verdict=same"},
    };
    for (const Case& c : cases) {
        const TVerifierProcessResult run = Run(c.instruction);
        EXPECT_TRUE(run.Exited) << c.instruction;
        EXPECT_FALSE(run.TimedOut) << c.instruction;
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.instruction;
        if (*c.lastLine)
            EXPECT_EQ(LastLineOf(run.Output), c.lastLine) << c.instruction;
        else
            EXPECT_EQ(LastLineOf(run.Output).rfind("replaying ", 0), 0u) << c.instruction;
    }
}

// With a 500 ms wall limit the hang must end in a timeout, not an exit, no earlier than the limit
// and well within 5 s.
TEST_F(VerifierProcess, AHangingProgramAndWhatItStartedAreKilledAtTheWallTime) {
    TVerifierLimits limits;
    limits.WallTime = 500ms;
    const TSteady::time_point start = TSteady::now();
    const TVerifierProcessResult run = Run("hang", limits);
    const auto took = TSteady::now() - start;
    EXPECT_TRUE(run.TimedOut);
    EXPECT_FALSE(run.Exited);
    EXPECT_GE(took, 500ms);
    EXPECT_LT(took, 5s);
}

// A 1 s CPU limit under a 20 s wall limit: the run ends by signal without a timeout, and either
// SIGXCPU or SIGKILL is accepted.
TEST_F(VerifierProcess, ASpinningProgramIsStoppedByItsCpuLimit) {
    TVerifierLimits limits;
    limits.CpuSeconds = 1;
    limits.WallTime = 20s;
    const TVerifierProcessResult run = Run("spin", limits);
    EXPECT_FALSE(run.TimedOut);
    EXPECT_FALSE(run.Exited);
    EXPECT_TRUE(run.Signal == SIGXCPU || run.Signal == SIGKILL) << run.Signal;
}

TEST_F(VerifierProcess, AMissingProgramIsAProblemNotAVerdict) {
    std::ofstream(file) << "same 1 1\n";
    // A program that cannot be started reports exit code 127 together with a problem text.
    const TVerifierProcessResult run = RunVerifierProcess("/nonexistent/zarnix-headless", file.string(), {});
    EXPECT_EQ(run.ExitCode, 127);
    EXPECT_FALSE(run.Problem.empty());
}

// Trailing empty lines and a carriage return before a newline are skipped; with no non-empty line
// the result is empty.
TEST(VerifierOutput, LastLineIsTheLastNonEmptyOne) {
    struct Case {
        const char* output;
        const char* last;
    } cases[] = {
        {"a\nb\n", "b"}, {"a\nb", "b"}, {"a\nb\n\n\r\n", "b"}, {"one", "one"},
        {"", ""},        {"\n\n", ""},  {"x\r\ny\r\n", "y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastLineOf(c.output), c.last) << c.output;
}

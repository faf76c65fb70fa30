/*
 * Tests ReplaceFile, which writes new contents beside the target and renames them over it: the
 * contents are replaced, no other file stays, others may read the result, and a crash before the
 * rename, a failing write or a target that cannot be replaced all leave the old contents. Crash
 * and full-disk cases run in a forked child so _exit and the size limit touch only that child.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/TestGameFolder.hpp"
#include "game/shell/ReplaceFile.hpp"
#include "support/TextFiles.hpp"

namespace {

namespace fs = std::filesystem;

// Files in the folder other than the target: temporary files left behind.
int OtherFiles(const fs::path& folder, const fs::path& target) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The bool adds one for each regular file not named like the target.
        n += entry.is_regular_file() && entry.path().filename() != target.filename();
    }
    return n;
}

// Runs body in a child process and returns its exit status (or -1 when it did not exit normally).
template <class Body>
int InChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
    TestGameFolder folder;
    std::string error;
    ASSERT_TRUE(ReplaceFile("f.txt", "one\n", error)) << error;
    EXPECT_EQ(ReadText("f.txt"), "one\n");
    ASSERT_TRUE(ReplaceFile("f.txt", "two\n", error)) << error;
    EXPECT_EQ(ReadText("f.txt"), "two\n");
    EXPECT_EQ(OtherFiles(".", "f.txt"), 0);
    // Readable by others like any new file (the temporary file starts private).
    EXPECT_NE(fs::status("f.txt").permissions() & fs::perms::others_read, fs::perms::none);
}

TEST(ReplaceFile, AProcessThatDiesBeforeTheRenameLeavesTheOldFileWhole) {
    TestGameFolder folder;
    WriteText("f.txt", "old contents\n");
    const int status = InChild([] {
        std::string error;
        (void)ReplaceFile("f.txt", std::string(100000, 'x'), error, [] { ::_exit(42); });
        return 0;
    });
    EXPECT_EQ(status, 42);
    EXPECT_EQ(ReadText("f.txt"), "old contents\n");
}

TEST(ReplaceFile, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
    TestGameFolder folder;
    WriteText("f.txt", "old contents\n");
    // A file-size limit makes writes fail the way a full disk does.
    const int status = InChild([] {
        // Ignored, SIGXFSZ no longer kills the child, so the write over the limit fails with an
        // error ReplaceFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        std::string error;
        const bool written = ReplaceFile("f.txt", std::string(100000, 'x'), error);
        // 0 is the expected result; 1 means it wrote anyway, 2 that the limit could not be set, 3
        // that the error does not mention the write.
        return written ? 1 : error.find("write") != std::string::npos ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadText("f.txt"), "old contents\n");
    EXPECT_EQ(OtherFiles(".", "f.txt"), 0);
}

TEST(ReplaceFile, ATargetThatCannotBeReplacedIsLeftAndReported) {
    TestGameFolder folder;
    fs::create_directory("f.txt");
    WriteText("f.txt/inside", "kept");
    std::string error;
    EXPECT_FALSE(ReplaceFile("f.txt", "new", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadText("f.txt/inside"), "kept");
    EXPECT_EQ(OtherFiles(".", "f.txt"), 0);
    EXPECT_FALSE(ReplaceFile("no-such-folder/f.txt", "new", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

/*
 * Runs the whole desktop program in this process and checks two things: settings changed during
 * the run reach Config.cfg however the run ends, and a screen mode given only as an option never
 * does. Each parameterised case writes a settings file with a recognisable high-score name and
 * starts the program. From a 50 ms timer on the program's message loop it clears the high scores
 * after half a second, then ends the run by raising SIGTERM or SIGINT or by pushing an SDL quit
 * event. Reading the file back must then give the default table. Each case skips when there is no
 * display or SDL cannot start.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "TDesktopProgram.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/SettingsFile.hpp"

// The real desktop program in this process, on the virtual display: whichever way it is ended, what
// changed in its settings since they were read reaches the settings file. One program per process;
// CTest runs each case in a process of its own.

namespace {

namespace fs = std::filesystem;

struct TWayOut {
    const char* Name;
    void (*Leave)();
};

void Terminate() {
    std::raise(SIGTERM);
}
void Interrupt() {
    std::raise(SIGINT);
}
// What the window system's close button becomes.
void CloseWindow() {
    // SDL_QUIT carries no data beyond its type, so a zero-initialised event with only the type set
    // is enough.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// gtest looks up PrintTo to show a parameter, so a failure names the way out instead of dumping
// raw bytes.
void PrintTo(const TWayOut& way, std::ostream* out) {
    *out << way.Name;
}

class ProgramExit : public ::testing::TestWithParam<TWayOut> {};

TEST_P(ProgramExit, SavesWhatChangedOnTheWayOut) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TestGameFolder folder;
    setenv("SDL_AUDIODRIVER", "dsp", 1);
    // Audio is pointed at a device that does not exist, so no sound card is opened and the run
    // does not depend on one.
    setenv("AUDIODEV", "/nonexistent", 1);
    {
        TGameGlobals saved;
        // Every place is named Kept, so after ResetHighScores the file can only match the default
        // table if the cleared table was saved.
        for (THighScore& place : saved.HighScores)
            place.Name = "Kept";
        std::ofstream("Config.cfg", std::ios::binary) << ConfigTextOf(saved);
    }
    std::unique_ptr<TDesktopProgram> program;
    try {
        program = std::make_unique<TDesktopProgram>();
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "SDL cannot start here: " << error.what();
    }
    ASSERT_EQ(Game.HighScores[0].Name, "Kept");

    // A few frames in, the table is cleared (the clear question's Yes, which does not write the
    // file), then the program is asked to end.
    bool left = false;
    const auto started = std::chrono::steady_clock::now();
    program->App().SetTimer(50, [&] {
        // The left flag makes the clear and the exit happen once, even if more ticks arrive before
        // the run ends.
        if (!left && std::chrono::steady_clock::now() - started > std::chrono::milliseconds(500)) {
            left = true;
            ResetHighScores();
            GetParam().Leave();
        }
        // A backstop for a run that never ends; the elapsed-time check after Run then fails,
        // because 30 seconds exceeds the 20 allowed.
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(30))
            program->App().Terminate();
    });
    program->Run();
    ASSERT_TRUE(left);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20))
        << "the program did not end";

    TGameGlobals next;
    bool fullScreen = false;
    // fullScreen is an out parameter the loader fills; only the high scores are compared here.
    ASSERT_TRUE(LoadConfigFile("Config.cfg", next, fullScreen));
    EXPECT_EQ(next.HighScores, TGameGlobals::DefaultHighScores());
}

TEST(ProgramOptions, AScreenModeForThisRunIsNotSaved) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TestGameFolder folder;
    setenv("SDL_AUDIODRIVER", "dsp", 1);
    setenv("AUDIODEV", "/nonexistent", 1);
    const std::string saved = ConfigTextOf(TGameGlobals{});  // windowed
    std::ofstream("Config.cfg", std::ios::binary) << saved;
    TProgramOptions options;
    options.FullScreen = true;
    // After 30 frames the program ends itself; the timer below only guards against those frames
    // never coming.
    options.QuitAfterFrames = 30;
    std::unique_ptr<TDesktopProgram> program;
    try {
        program = std::make_unique<TDesktopProgram>(options);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "SDL cannot start here: " << error.what();
    }
    // FullScreenApplied reflects the mode used for this run, while FullScreen still holds the
    // windowed choice read from the file.
    EXPECT_TRUE(Game.FullScreenApplied);
    EXPECT_FALSE(Game.FullScreen) << "the saved choice changed";
    const auto started = std::chrono::steady_clock::now();
    program->App().SetTimer(100, [&] {
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(30))
            program->App().Terminate();
    });
    program->Run();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << "30 frames never came";
    std::ifstream in("Config.cfg", std::ios::binary);
    // The file must read back exactly as written, so any save carrying the full-screen option
    // would show up here as a difference.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), saved);
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramExit,
                         ::testing::Values(TWayOut{"SIGTERM", Terminate}, TWayOut{"SIGINT", Interrupt},
                                           TWayOut{"WindowClose", CloseWindow}),
                         [](const ::testing::TestParamInfo<TWayOut>& way) {
                             // The name becomes the test's suffix, so each way out is a test of
                             // its own and can run in a separate process.
                             return std::string(way.param.Name);
                         });

}  // namespace

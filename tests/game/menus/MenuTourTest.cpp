#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "THeadlessRun.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "platform/headless/THeadlessApplication.hpp"

// The whole program toured by a script, the way a player would: the logo, every menu screen and
// question, a short game started and left with the mouse, and the exit. Every screen is written to
// review/tour/capture-<frame>.png in the build folder for people to look at.

namespace {

// Each "state" line is a checkpoint; the screen expected there is in kExpected below.
constexpr const char* kTour = R"(
450 capture
760 state
760 capture
# Help: every page, then back.
770 click 600 390
800 state
800 capture
810 click 400 535
830 state
830 capture
840 click 400 535
860 state
860 capture
870 click 400 535
890 state
890 capture
900 click 640 535
905 state
# Options, left with Cancel.
980 click 600 270
1010 state
1010 capture
1020 click 400 530
1025 state
# High scores, the clear question (Escape answers it), back.
1100 click 600 330
1140 state
1140 capture
1150 click 200 495
1190 state
1190 capture
1200 press Escape
1210 state
1230 click 640 535
1235 state
# A game: start with the mouse, fly and fire a little, Escape, leave with yes.
1320 click 600 210
1400 state
1400 capture
2100 down Space
2100 down Left
2160 up Left
2160 down Right
2220 up Right
2200 state
2200 capture
2250 up Space
2300 press Escape
2340 state
2340 capture
2350 click 490 460
2360 state
# The exit question, yes.
2450 state
2450 capture
2460 click 600 509
2500 state
2500 capture
2510 click 490 460
)";

const std::map<int, TGameState> kExpected = {
    {760, TGameState::MainMenu},     {800, TGameState::Help},
    {830, TGameState::Help},         {860, TGameState::Help},
    {890, TGameState::Help},         {905, TGameState::MainMenu},
    {1010, TGameState::Options},     {1025, TGameState::MainMenu},
    {1140, TGameState::HighScores},  {1190, TGameState::ClearScoresDialog},
    {1210, TGameState::HighScores},  {1235, TGameState::MainMenu},
    {1400, TGameState::StageIntro},  {2200, TGameState::Play},
    {2340, TGameState::LeaveDialog}, {2360, TGameState::MainMenu},
    {2450, TGameState::MainMenu},    {2500, TGameState::ExitDialog},
};

TEST(MenuTour, EveryScreenByScriptEndsWithTheExitQuestionsYes) {
    TestGameFolder folder;
    THeadlessOptions options;
    options.Frames = 4000;
    options.OutDir = std::filesystem::path(ZARNIX_RUNTIME_DIR).parent_path() / "review" / "tour";
    std::istringstream script(kTour);
    std::string error;
    ASSERT_TRUE(options.Script.Parse(script, error)) << error;
    THeadlessRun run(std::move(options));
    std::ostringstream out;
    EXPECT_EQ(run.Run(out), 0) << out.str();
    EXPECT_TRUE(run.App().Terminated());
    EXPECT_EQ(run.Frame(), 2511);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Config.cfg"));

    std::map<int, int> seen;
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        int frame = 0, state = 0;
        if (std::sscanf(line.c_str(), "frame=%d GameState=%d", &frame, &state) == 2)
            seen[frame] = state;
    }
    for (const auto& [frame, state] : kExpected) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_TRUE(seen.count(frame));
        EXPECT_EQ(seen[frame], static_cast<int>(state));
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "InGameFolder.hpp"
#include "THeadlessRun.hpp"
#include "engine/Core/Platform/Clock.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "tools/headless/PacedHeadlessGraphics.hpp"

// A long game flown by the autopilot from stage 1, drawn as a 60 Hz window draws it, with a picture every
// ten seconds of play and at every stage's start written to this test's output folder for a person to look
// through.

namespace {

constexpr int kFrameLimit = ZARNIX_AUTOPILOT_LONG_RUN_FRAMES;
constexpr int kCaptureEvery = 1200;
constexpr int kLastStage = 6;

}  // namespace

TEST(AutopilotLongRun, FliesThroughSeveralStagesWithoutACrash) {
    const std::filesystem::path out = ZARNIX_AUTOPILOT_LONG_RUN_OUT;
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    InGameFolder folder;
    THeadlessOptions options;
    options.Seed = 2;
    options.PlayStage = 1;
    options.Autopilot = true;
    std::unique_ptr<THeadlessRun> paced;
    options.MakeGraphics = [&paced] { return std::make_unique<TPacedHeadlessGraphics>(*paced); };
    paced = std::make_unique<THeadlessRun>(std::move(options));
    THeadlessRun& run = *paced;
    run.Start();
    std::set<int> stagesPlayed;
    int stageCompletions = 0;
    TGameState previous = Game.GameState;
    // A frame left undrawn shows the one before it, as the window would.
    auto capture = [&](const std::string& why) {
        const auto file = out / ("frame-" + std::to_string(run.Frame()) + "-stage-" +
                                 std::to_string(Game.Stage) + "-" + why + ".png");
        EXPECT_TRUE(run.WriteCapture(file)) << file;
    };
    while (run.Frame() < kFrameLimit && Game.Stage <= kLastStage && Game.GameState != TGameState::GameOver) {
        run.StepFrame();
        const TGameState state = Game.GameState;
        if (state == TGameState::Play)
            stagesPlayed.insert(Game.Stage);
        if (state == TGameState::StageComplete && previous != TGameState::StageComplete)
            ++stageCompletions;
        if (state == TGameState::Play && previous != TGameState::Play)
            capture("start");
        if (run.Frame() % kCaptureEvery == 0)
            capture("play");
        previous = state;
    }
    capture("last");
    std::cout << "frames " << run.Frame() << ", stage " << Game.Stage << ", score " << Game.Score
              << ", lives " << Game.Lives << ", stages completed " << stageCompletions << '\n';
    EXPECT_GE(stageCompletions, 3);
    EXPECT_GE(stagesPlayed.size(), 4u);
}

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
#include "platform/common/TPacedRenderDevice.hpp"
#include "platform/software/THeadlessGraphics.hpp"

// A long game flown by the autopilot from stage 1, drawn as a 60 Hz window draws it, with a picture every
// ten seconds of play and at every stage's start written to this test's output folder for a person to look
// through.

namespace {

constexpr int kFrameLimit = ZARNIX_AUTOPILOT_LONG_RUN_FRAMES;
constexpr int kCaptureEvery = 1200;
constexpr int kLastStage = 6;

// The software device paced on the run's stepped clock as a window on a 60 Hz display is: every second of
// the game's 120 frames a second is drawn, the others leave the last picture. Drawing is most of this run's
// time, and the rules never see the pacing (PacedGame shows that), so the game flown is the same.
class TWindowPacedGraphics : public THeadlessGraphics {
public:
    explicit TWindowPacedGraphics(THeadlessRun& run) : m_run(run) {}

    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override {
        std::unique_ptr<IRenderDevice> device = THeadlessGraphics::CreateDevice(type, window, params);
        if (!device)
            return device;
        TFramePacing pacing;
        pacing.Now = [this] {
            const IClock& clock = *m_run.Form().Host().Clock;
            return static_cast<double>(clock.Ticks()) / static_cast<double>(clock.Frequency());
        };
        pacing.RefreshRate = [] { return 60.0; };
        return std::make_unique<TPacedRenderDevice>(std::move(device), std::move(pacing));
    }

private:
    THeadlessRun& m_run;
};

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
    options.MakeGraphics = [&paced] { return std::make_unique<TWindowPacedGraphics>(*paced); };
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

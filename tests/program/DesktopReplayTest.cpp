#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "TDesktopProgram.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "game/TestGameFolder.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/replay/file/RulesVersion.hpp"
#include "game/shell/GameGlobals.hpp"

// zarnix --replay in the real program on the virtual display: the recorded game starts at once, its
// messages reach the game at their steps, the player's input does not, and a key ends the run.

namespace {

TEST(DesktopReplay, ShowsTheRecordedGameAndAKeyEndsIt) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TestGameFolder folder;
    setenv("SDL_AUDIODRIVER", "dsp", 1);
    setenv("AUDIODEV", "/nonexistent", 1);

    // A game whose only input is Left held from its third step on.
    TReplay replay;
    replay.RulesVersion = kRulesVersion;
    TWindowMessage left;
    left.Kind = TWindowMessage::TKind::KeyDown;
    left.Key = VK::Left;
    replay.Messages = {{3, left}};
    replay.End = {TReplayEndKind::Stopped, 0, 1, 100000};
    TProgramOptions options;
    options.Replay = replay;
    std::unique_ptr<TDesktopProgram> program;
    try {
        program = std::make_unique<TDesktopProgram>(options);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "SDL cannot start here: " << error.what();
    }
    EXPECT_EQ(Game.GameState, TGameState::StageIntro) << "the game starts without the logo and the menu";

    IWindow& window = program->App().MainWindow();
    bool leftSeen = false;
    bool playerKeyKept = false;
    bool ended = false;
    const auto started = std::chrono::steady_clock::now();
    program->App().SetTimer(20, [&] {
        const TGameRecording& recording = *program->Form().Recording;
        if (!leftSeen && recording.Steps() >= 5) {
            leftSeen = Game.KeyHeld[VK::Left];
            // The player's keys stay away from the game; a key press ends the run.
            TWindowMessage up;
            up.Kind = TWindowMessage::TKind::KeyUp;
            up.Key = VK::Left;
            window.SendMessage(up);
            playerKeyKept = Game.KeyHeld[VK::Left] && !program->App().Terminated();
            TWindowMessage key;
            key.Kind = TWindowMessage::TKind::KeyDown;
            key.Key = VK::Space;
            window.SendMessage(key);
            ended = program->App().Terminated() && !Game.KeyHeld[VK::Space];
        }
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(30))
            program->App().Terminate();
    });
    program->Run();
    EXPECT_TRUE(leftSeen) << "the recorded key reached the game";
    EXPECT_TRUE(playerKeyKept) << "the player's key up did not";
    EXPECT_TRUE(ended);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

}  // namespace

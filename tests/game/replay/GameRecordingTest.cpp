#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "THeadlessRun.hpp"
#include "engine/Core/Random.hpp"
#include "game/TestGameFolder.hpp"
#include "game/player/TPlayer.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/replay/file/RulesVersion.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// Every game is recorded from NewGame on; game over writes it beside the settings file.

namespace {

class GameRecording : public ::testing::Test {
protected:
    // Stage 1 flown by the autopilot, with the settings in a folder of their own.
    void StartGame() {
        std::filesystem::create_directories(Profile());
        THeadlessOptions options;
        options.Seed = 4;
        options.PlayStage = 1;
        options.Autopilot = true;
        options.Render = false;
        options.SettingsFile = Profile() / "Config.cfg";
        m_run = std::make_unique<THeadlessRun>(std::move(options));
        m_run->Start();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            m_run->StepFrame();
    }
    void LoseEveryLife() {
        for (int life = 0; life < 3; ++life)
            Game.Player->TakeDamage(100);
    }
    std::filesystem::path Profile() const { return m_folder.Path() / "profile"; }
    TGameRecording& Recording() { return *m_run->Form().Recording; }

    TestGameFolder m_folder;
    std::unique_ptr<THeadlessRun> m_run;
};

}  // namespace

TEST_F(GameRecording, GameOverWritesTheGameBesideTheSettings) {
    StartGame();
    const uint64_t introSteps = Recording().Steps();
    EXPECT_GT(introSteps, 0u) << "the intro's steps count";
    Step(400);
    Game.Score = 1234;
    LoseEveryLife();
    ASSERT_EQ(Game.GameState, TGameState::GameOver);
    EXPECT_FALSE(Recording().Active());

    const TReplayReadResult read = ReadReplayFile(Profile() / "last-game.zreplay");
    ASSERT_TRUE(read.Replay) << read.Message();
    const TReplay& replay = *read.Replay;
    EXPECT_EQ(replay.RulesVersion, kRulesVersion);
    EXPECT_EQ(replay.Start.Stage, 1);
    EXPECT_EQ(replay.End, (TReplayEnd{TReplayEndKind::GameOver, 1234, 1, introSteps + 400}));
    // The autopilot's keys, every one within the game.
    ASSERT_FALSE(replay.Messages.empty());
    EXPECT_GE(replay.Messages.front().Step, introSteps);
    EXPECT_LE(replay.Messages.back().Step, replay.End.Steps);
    // Only the file itself: the temporary one was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Profile()), {}), 1);

    // The game-over screen runs on and records nothing more.
    Step(50);
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    EXPECT_EQ(Recording().LastReplay()->End.Steps, introSteps + 400);
}

TEST_F(GameRecording, AFailedWriteIsSaidAndTheGameGoesOn) {
    StartGame();
    // A folder where the file should go: the rename over it fails.
    std::filesystem::create_directories(Profile() / "last-game.zreplay" / "inside");
    Step(100);
    ::testing::internal::CaptureStderr();
    LoseEveryLife();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write " + (Profile() / "last-game.zreplay").string()), std::string::npos)
        << said;
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    Step(400);
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    EXPECT_TRUE(std::filesystem::is_directory(Profile() / "last-game.zreplay" / "inside"));
}

TEST_F(GameRecording, LeavingTheGameEndsTheRecordingWithoutAFile) {
    StartGame();
    Step(100);
    m_run->Form().QuitToMenu();
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    EXPECT_FALSE(Recording().Active());
    ASSERT_TRUE(Recording().LastReplay());
    EXPECT_EQ(Recording().LastReplay()->End.Kind, TReplayEndKind::Left);
    EXPECT_FALSE(std::filesystem::exists(Profile() / "last-game.zreplay"));
    // Menu frames are not game steps.
    const uint64_t steps = Recording().Steps();
    Step(30);
    EXPECT_EQ(Recording().Steps(), steps);
}

TEST_F(GameRecording, RecordingDrawsNothingFromTheGenerator) {
    StartGame();
    Step(50);
    // A message the game ignores in play still passes the recording's hook.
    ASSERT_TRUE(Recording().Active());
    const uint64_t state = RandomState();
    TWindowMessage wheel;
    wheel.Kind = TWindowMessage::TKind::MouseWheel;
    wheel.WheelSteps = 1;
    m_run->Form().Host().App->MainWindow().SendMessage(wheel);
    EXPECT_EQ(RandomState(), state);
    Recording().Finish(TReplayEndKind::Stopped);
    ASSERT_TRUE(Recording().LastReplay());
    EXPECT_EQ(Recording().LastReplay()->Messages.back().Message.Kind, TWindowMessage::TKind::MouseWheel);
}

/*
 * Records a stage 1 game with the headless driver, then plays it back in a new run and compares
 * the result with the recording. The HeadlessReplay fixture records once in SetUp and reads the
 * file from disk. Play starts a second THeadlessRun given only the replay and one state frame at
 * the replay's last step, so its output is that state line followed by a "replay:" verdict line.
 * Other tests record a game started from the menu's start button, read the file written at game
 * over, and feed damaged or refused files to the driver executable, checking exit codes and error
 * text.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "InGameFolder.hpp"
#include "THeadlessRun.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/replay/file/RulesVersion.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"

// A game recorded by the headless driver and played back in a second run, as the score server's
// verifier plays a player's replay.

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A state line without its frame number, which counts differently in the two runs.
std::string WithoutFrame(const std::string& line) {
    // Keeps what follows the first space, so "frame=3000 GameState=12 ..." becomes "GameState=12
    // ...". A line with no space makes find return npos, npos + 1 wraps to 0, and the whole line
    // is kept.
    return line.substr(line.find(' ') + 1);
}

// The first line starting with prefix; empty when none.
std::string LineStarting(const std::string& text, const std::string& prefix) {
    // The lines are searched in order, so the earliest match wins. rfind from position 0 only
    // tests the start of the line.
    for (const std::string& line : Lines(text)) {
        if (line.rfind(prefix, 0) == 0)
            return line;
    }
    return {};
}

// Stage 1 flown by the autopilot for 3000 frames, with Escape pressed in play and the leave question
// answered "no" with the mouse, and a few keys of the script's own.
constexpr int kFrames = 3000;
// Each line starts with its frame. Escape at 300 opens the leave question, the pointer moves to
// 550,460 and clicks there at 341, Left is held from 900 to 960, and Space is pressed once at
// 1500.
const char* const kScript =
    "300 press Escape\n"
    "340 move 550 460\n"
    "341 click 550 460\n"
    "900 down Left\n"
    "960 up Left\n"
    "1500 press Space\n";

// State lines are asked for at frame 330, while the question is still open, and at the last frame.
// These are the two lines the tests read as states[0] and states[1].
THeadlessOptions Recording(const std::filesystem::path& file) {
    THeadlessOptions options;
    options.Seed = 11;
    options.Frames = kFrames;
    options.PlayStage = 1;
    options.Autopilot = true;
    options.Render = false;
    options.StateFrames = {330, kFrames};
    options.RecordFile = file;
    std::istringstream in(kScript);
    std::string error;
    EXPECT_TRUE(options.Script.Parse(in, error)) << error;
    return options;
}

struct TPlayback {
    int ExitCode = 0;
    std::string Output;
};

// Asks for one state line, at the replay's End.Steps. A finished playback therefore prints that
// line and then the verdict line. The tests expect exit code 0 for a "same" verdict and 1 for a
// "different" one.
TPlayback Play(const TReplay& replay) {
    THeadlessOptions options;
    options.Render = false;
    options.Replay = replay;
    options.StateFrames = {static_cast<int>(replay.End.Steps)};
    THeadlessRun run(std::move(options));
    std::ostringstream out;
    TPlayback result;
    result.ExitCode = run.Run(out);
    result.Output = out.str();
    return result;
}

// True when any message has this kind. The key is compared only for KeyDown, so any MouseButton
// message matches whatever key is passed.
bool Has(const TReplay& replay, TWindowMessage::TKind kind, int key = 0) {
    return std::any_of(replay.Messages.begin(), replay.Messages.end(), [&](const TReplayMessage& m) {
        return m.Message.Kind == kind && (kind != TWindowMessage::TKind::KeyDown || m.Message.Key == key);
    });
}

class HeadlessReplay : public ::testing::Test {
protected:
    // The replay is read back from the file the run wrote, so the tests play what is on disk. A
    // failed ASSERT here ends the test before its body runs.
    void SetUp() override {
        THeadlessRun run(Recording(m_folder.Path() / "game.zreplay"));
        std::ostringstream out;
        ASSERT_EQ(run.Run(out), 0) << out.str();
        m_recordingOutput = out.str();
        const TReplayReadResult read = ReadReplayFile(m_folder.Path() / "game.zreplay");
        ASSERT_TRUE(read.Replay) << read.Message();
        m_replay = *read.Replay;
    }

    InGameFolder m_folder;
    std::string m_recordingOutput;
    TReplay m_replay;
};

}  // namespace

TEST_F(HeadlessReplay, PlaysTheRecordedGameToTheSameEnd) {
    // The recording ran past the leave question, answered with the mouse.
    const std::vector<std::string> states = Lines(m_recordingOutput);
    ASSERT_GE(states.size(), 3u) << m_recordingOutput;
    EXPECT_NE(states[0].find("GameState=0 "), std::string::npos) << "the leave question at frame 330";
    EXPECT_NE(states[1].find("GameState=12 "), std::string::npos) << "play again at the end";
    EXPECT_TRUE(Has(m_replay, TWindowMessage::TKind::KeyDown, VK::Escape));
    EXPECT_TRUE(Has(m_replay, TWindowMessage::TKind::MouseButton));
    EXPECT_EQ(m_replay.End.Kind, TReplayEndKind::Stopped);
    // The intro's steps count too.
    EXPECT_GT(m_replay.End.Steps, static_cast<uint64_t>(kFrames));
    EXPECT_LT(EncodeReplay(m_replay).size(), 8u * 1024) << "a few KB";

    const TPlayback played = Play(m_replay);
    EXPECT_EQ(played.ExitCode, 0) << played.Output;
    const std::vector<std::string> lines = Lines(played.Output);
    // Expects exactly the state line at End.Steps and the verdict line. The playback's state line
    // must equal the recording's last one once the frame numbers are dropped.
    ASSERT_EQ(lines.size(), 2u) << played.Output;
    EXPECT_EQ(WithoutFrame(lines[0]), WithoutFrame(states[1]));
    EXPECT_EQ(lines[1], "replay: score=" + std::to_string(m_replay.End.Score) +
                            " stage=" + std::to_string(m_replay.End.Stage) +
                            " steps=" + std::to_string(m_replay.End.Steps) + " verdict=same");
}

// The premise is guarded before the replay is altered. If the score stayed flat after frame 330,
// dropping the click could still end with the same score, and the test would prove nothing.
TEST_F(HeadlessReplay, AlteredMessagesPlayADifferentGame) {
    // Without the click the leave question stays open where the recording answered it, and play
    // stays frozen there while the recorded game scored on.
    const std::string atQuestion = LineStarting(m_recordingOutput, "frame=330 ");
    const std::string atEnd = LineStarting(m_recordingOutput, "frame=" + std::to_string(kFrames) + " ");
    auto score = [](const std::string& line) {
        // The offset 7 is the length of " Score=". The number runs from there to the next space,
        // or to the end of the line when there is none.
        const size_t at = line.find(" Score=") + 7;
        return std::stoi(line.substr(at, line.find(' ', at) - at));
    };
    ASSERT_LT(score(atQuestion), score(atEnd)) << "the game must score after the question for this test";

    TReplay altered = m_replay;
    // Every mouse button message is removed, the press and the release alike. The Escape key
    // stays, so the question opens and is never answered.
    std::erase_if(altered.Messages, [](const TReplayMessage& m) {
        return m.Message.Kind == TWindowMessage::TKind::MouseButton;
    });
    const TPlayback played = Play(altered);
    EXPECT_EQ(played.ExitCode, 1) << played.Output;
    const std::string last = Lines(played.Output).back();
    EXPECT_EQ(last.rfind("replay: score=", 0), 0u) << last;
    EXPECT_NE(last.find(" verdict=different"), std::string::npos) << last;
}

TEST(HeadlessReplayFromTheMenu, AGameStartedWithTheStartButtonPlaysBackTheSame) {
    // The way a player starts a game: the logo runs out, the menu's buttons slide in and the start
    // button is clicked. The click comes inside a menu frame, whose end runs on after the new game.
    InGameFolder folder;
    THeadlessOptions options;
    options.Seed = 21;
    options.Autopilot = true;
    options.Render = false;
    THeadlessRun run(std::move(options));
    run.Start();
    // Waits for the main menu, then 520 more frames, before clicking the centre of Button1.
    while (Game.GameState != TGameState::MainMenu)
        run.StepFrame();
    for (int frame = 0; frame < 520; ++frame)
        run.StepFrame();
    const TVeltoButton& start = *run.Form().Button1;
    const int x = start.X + start.Width / 2;
    const int y = start.Y + start.Height / 2;
    // The press is handled in the next StepFrame, and the release is posted only after that frame.
    // The press and the release therefore fall in separate frames.
    run.App().PostMouseMove(x, y);
    run.App().PostMouseButton(TMouseButton::Left, true, x, y);
    run.StepFrame();
    run.App().PostMouseButton(TMouseButton::Left, false, x, y);
    for (int frame = 0; frame < 2000; ++frame)
        run.StepFrame();
    ASSERT_EQ(Game.GameState, TGameState::Play);
    // Taken before Finish, so it is the state at the recording's last step.
    const std::string state = WithoutFrame(run.StateLine());
    TGameRecording& recording = *run.Form().Recording;
    // This run never reaches game over, so the recording is ended by hand. Its replay is taken
    // from LastReplay in memory rather than from a file.
    recording.Finish(TReplayEndKind::Stopped);
    ASSERT_TRUE(recording.LastReplay());
    const TReplay replay = *recording.LastReplay();
    EXPECT_GT(replay.End.Score, 0) << "the autopilot scores";

    const TPlayback played = Play(replay);
    EXPECT_EQ(played.ExitCode, 0) << played.Output;
    const std::vector<std::string> lines = Lines(played.Output);
    ASSERT_EQ(lines.size(), 2u) << played.Output;
    EXPECT_EQ(WithoutFrame(lines[0]), state);
    EXPECT_NE(lines[1].find(" verdict=same"), std::string::npos) << lines[1];
}

TEST(HeadlessReplayToGameOver, TheGameWrittenAtGameOverPlaysBackToTheSameEnd) {
    // A ship left alone loses its lives in stage 2, some 11000 frames in.
    InGameFolder folder;
    // There is no script and no autopilot. The last-game.zreplay file is read from the same folder
    // after the run, which is destroyed in its own block first.
    THeadlessOptions options;
    options.Seed = 1;
    options.Frames = 12000;
    options.PlayStage = 1;
    options.Render = false;
    options.SettingsFile = folder.Path() / "Config.cfg";
    {
        THeadlessRun run(std::move(options));
        std::ostringstream out;
        ASSERT_EQ(run.Run(out), 0);
        ASSERT_EQ(Game.GameState, TGameState::GameOver);
    }
    const TReplayReadResult read = ReadReplayFile(folder.Path() / "last-game.zreplay");
    ASSERT_TRUE(read.Replay) << read.Message();
    const TReplay& replay = *read.Replay;
    EXPECT_EQ(replay.End.Kind, TReplayEndKind::GameOver);
    EXPECT_EQ(replay.End.Stage, 2);

    const TPlayback played = Play(replay);
    EXPECT_EQ(played.ExitCode, 0) << played.Output;
    EXPECT_EQ(Lines(played.Output).back(), "replay: score=" + std::to_string(replay.End.Score) +
                                               " stage=2 steps=" + std::to_string(replay.End.Steps) +
                                               " verdict=same");

    // A file that claims another score is told apart by the score alone.
    TReplay claimed = replay;
    // Only the claimed score changes. The verdict line still prints the replayed score, which
    // equals the original end, so the two runs differ only in the exit code and the verdict word.
    claimed.End.Score += 100;
    const TPlayback refused = Play(claimed);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(Lines(refused.Output).back(), "replay: score=" + std::to_string(replay.End.Score) +
                                                " stage=2 steps=" + std::to_string(replay.End.Steps) +
                                                " verdict=different");
}

TEST(HeadlessReplayCommand, RefusesDamagedFilesAndOtherRulesWithTheirExitCodes) {
    // The process id in the folder name keeps separate test processes from sharing one folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("zarnix-replay-command-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    TReplay other;
    other.RulesVersion = "0-old";
    other.End.Stage = 1;
    // What the score server's verifier (--whole-game) refuses before playing: a game from a later
    // stage, and one that stopped before game over.
    TReplay later;
    later.RulesVersion = kRulesVersion;
    later.Start.Stage = 3;
    later.End.Stage = 3;
    TReplay stopped;
    stopped.RulesVersion = kRulesVersion;
    stopped.End = {TReplayEndKind::Stopped, 0, 1, 100};
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* Arguments;
        int ExitCode;
        std::string Error;
    };
    // Expected exit codes: 3 for bytes that are not a replay, including the first three bytes of a
    // valid encoding; 4 for another rules version; 1 for the --whole-game refusals.
    const std::vector<TCase> cases = {
        {"garbage", "not a replay", "", 3, "replay: damaged: not a replay file\n"},
        {"cut", EncodeReplay(other).substr(0, 3), "", 3, "replay: damaged: not a replay file\n"},
        {"other rules", EncodeReplay(other), "", 4, "replay: other rules 0-old\n"},
        {"from a later stage", EncodeReplay(later), " --whole-game", 1,
         "replay: not a whole game: it starts at stage 3\n"},
        {"stopped", EncodeReplay(stopped), " --whole-game", 1,
         "replay: not a whole game: it ends before game over\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = dir / "input.zreplay";
        // One input file is overwritten for each case. The temporary ofstream is closed at the end
        // of the statement, before the command runs.
        std::ofstream(file, std::ios::binary) << c.Bytes;
        const auto err = dir / "err.txt";
        // Runs the built driver through the shell. Standard output and standard error go to files,
        // and standard error is then compared whole.
        const std::string command = std::string(ZARNIX_HEADLESS) + " --replay " + file.string() +
                                    " --render none" + c.Arguments + " >" + (dir / "out.txt").string() +
                                    " 2>" + err.string();
        const int status = std::system(command.c_str());
        // WEXITSTATUS is only meaningful when the process exited normally rather than through a
        // signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.ExitCode);
        std::ifstream in(err);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.Error);
    }
    std::filesystem::remove_all(dir);
}

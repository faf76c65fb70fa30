/*
 * Tests the settings file: ComposeConfigText writes 25 encoded lines, padding the texts with '%'
 * to multiples of five, ParseConfigText and ApplyConfigLines read them back, and LoadConfigFile
 * and SaveConfigFile tie both to disk, saving through a temporary file. Cases cover round trips,
 * short, damaged and foreign files, a missing or unreadable file, a crash during a save, a failed
 * save reported on standard error, and start-up with a settings file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/SettingsFile.hpp"
#include "game/shell/TForm1.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "support/TextFiles.hpp"

namespace {

namespace fs = std::filesystem;

// Splits on '\n' only, so a '\r' stays in its line, and flags text that does not end in a line
// break.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "the last line has no line break";
    return lines;
}

// A file of these values, each line encoded.
std::string EncodedFile(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& v : values)
        text += EncodeText(v) + '\n';
    return text;
}

// Places 0, 1, 2 and 9 get texts that test padding, a trailing '%', a twelve-character name, a
// negative score and a name made only of '%'; the other places keep their defaults.
TGameGlobals Sample() {
    TGameGlobals game;
    game.FullScreen = true;
    game.MusicOn = false;
    game.SoundOn = true;
    game.PlayerInfo = "abc";
    game.PlayerName = "Zelda";
    game.HighScores[0] = {"1", "Ann", "5000"};
    game.HighScores[1] = {"2", "Ends%", "4000"};
    game.HighScores[2] = {"3", "Twelve chars", "-3"};
    game.HighScores[9] = {"10", "%%%", "x7"};
    return game;
}

TEST(SettingsFile, HasTwentyFiveEncodedLinesAndPadsTheTwoTextsInPlace) {
    TGameGlobals game = Sample();
    const std::vector<std::string> lines = Lines(ComposeConfigText(game));
    // Five settings lines plus a name line and a score line for each of the ten places make 25.
    ASSERT_EQ(lines.size(), 25u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_not_of(CodecAlphabet), std::string::npos) << line;
    }
    // The booleans are not padded: four characters take 7 symbols and five take 8, as a symbol
    // holds 5 bits.
    EXPECT_EQ(lines[0].size(), 7u);  // "true"
    EXPECT_EQ(lines[1].size(), 8u);  // "false"
    EXPECT_EQ(DecodeText(lines[1]), "false");
    // ComposeConfigText pads PlayerInfo in place, from 3 to 5 characters, which is why game is not
    // const.
    EXPECT_EQ(game.PlayerInfo, "abc%%");
    EXPECT_EQ(DecodeText(lines[3]), "abc%%");
    // Five characters need no padding.
    EXPECT_EQ(game.PlayerName, "Zelda");
    EXPECT_EQ(DecodeText(lines[5]), "Ann%%");
    EXPECT_EQ(DecodeText(lines[6]), "5000%");
    // The table keeps its own texts; only the file is padded.
    EXPECT_EQ(game.HighScores[0].Name, "Ann");
    // The place numbers are not written.
    EXPECT_EQ(DecodeText(lines[24]), "x7%%%");
}

TEST(SettingsFile, ComesBackAsItWasSavedLessTrailingPercentSigns) {
    TGameGlobals saved = Sample();
    TGameGlobals loaded;
    // ApplyConfigLines returns the full-screen setting it read.
    EXPECT_TRUE(ApplyConfigLines(ParseConfigText(ComposeConfigText(saved)), loaded));
    EXPECT_TRUE(loaded.FullScreen);
    EXPECT_TRUE(loaded.FullScreenApplied);
    EXPECT_FALSE(loaded.MusicOn);
    EXPECT_TRUE(loaded.SoundOn);
    EXPECT_EQ(loaded.PlayerInfo, "abc");
    EXPECT_EQ(loaded.PlayerName, "Zelda");
    EXPECT_EQ(loaded.HighScores[0].Name, "Ann");
    EXPECT_EQ(loaded.HighScores[0].Score, "5000");
    // A name that ends in "%" loses it; one made only of "%" comes back empty.
    EXPECT_EQ(loaded.HighScores[1].Name, "Ends");
    EXPECT_EQ(loaded.HighScores[2].Name, "Twelve chars");
    EXPECT_EQ(loaded.HighScores[2].Score, "-3");
    EXPECT_EQ(loaded.HighScores[9].Name, "");
    EXPECT_EQ(loaded.HighScores[9].Score, "x7");
    // Places left at their defaults in the sample come back as defaults.
    EXPECT_EQ(loaded.HighScores[5].Name, "Anonymous");
    EXPECT_EQ(loaded.HighScores[5].Place, "6");

    // Windowed with everything on, and empty texts, also survive the trip.
    TGameGlobals plain;
    const std::vector<std::string> lines = Lines(ComposeConfigText(plain));
    // An empty text is written as an empty line; padding adds nothing to it.
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    TGameGlobals back;
    back.PlayerInfo = "stale";
    EXPECT_FALSE(ApplyConfigLines(ParseConfigText(ComposeConfigText(plain)), back));
    EXPECT_FALSE(back.FullScreen);
    EXPECT_TRUE(back.MusicOn);
    EXPECT_TRUE(back.SoundOn);
    // The stale info is overwritten with the empty text, not kept.
    EXPECT_EQ(back.PlayerInfo, "");
    EXPECT_EQ(back.HighScores, TGameGlobals::DefaultHighScores());
}

TEST(SettingsFile, ReadsShortDamagedAndForeignFilesTheWayTheGameAlwaysHas) {
    struct Case {
        const char* what;
        std::string text;
        bool fullScreen, musicOn, soundOn;
        std::string firstName;
    };
    // Two encoded "false" lines are 8 + 1 + 8 + 1 = 18 characters, so the first 17 drop only the
    // final line break; each case expects the table's scores to stay at their defaults, 1000 first
    // and 100 last.
    const Case cases[] = {
        {"empty file: full screen, the rest as it was", "", true, true, true, "Anonymous"},
        {"three lines", EncodedFile({"false", "false", "false"}), false, false, false, "Anonymous"},
        {"settings and the first name only", EncodedFile({"false", "true", "false", "", "", "Bo%%%"}), false,
         true, false, "Bo"},
        {"no final line break", EncodedFile({"false", "false"}).substr(0, 17), false, false, true,
         "Anonymous"},
        {"Windows line ends", EncodeText("false") + "\r\n" + EncodeText("false") + "\r\n", false, false, true,
         "Anonymous"},
        {"foreign characters are skipped", "Q-H-7-W?2XK9\n" + EncodeText("false") + "\n", true, false, true,
         "Anonymous"},
        {"binary garbage", std::string("\0\xff\n\x80\n\n\n\n\xfe\xfe\n", 11), true, true, true, "Anonymous"},
    };
    for (const Case& c : cases) {
        TGameGlobals game;
        EXPECT_EQ(ApplyConfigLines(ParseConfigText(c.text), game), c.fullScreen) << c.what;
        EXPECT_EQ(game.FullScreen, c.fullScreen) << c.what;
        EXPECT_EQ(game.MusicOn, c.musicOn) << c.what;
        EXPECT_EQ(game.SoundOn, c.soundOn) << c.what;
        EXPECT_EQ(game.HighScores[0].Name, c.firstName) << c.what;
        EXPECT_EQ(game.HighScores[0].Score, "1000") << c.what;
        EXPECT_EQ(game.HighScores[9].Score, "100") << c.what;
    }
}

TEST(SettingsFile, AMissingOrUnreadableFileChangesNothing) {
    TestGameFolder folder;
    TGameGlobals game = Sample();
    const TGameGlobals before = game;
    bool fullScreen = true;
    // A missing file returns false and sets the full-screen flag to false.
    EXPECT_FALSE(LoadConfigFile("Config.cfg", game, fullScreen));
    EXPECT_FALSE(fullScreen);
    // A folder of that name: it exists, but reading it fails.
    fs::create_directory("Config.cfg");
    // Reading a folder fails the same way, and game keeps every value it had.
    EXPECT_FALSE(LoadConfigFile("Config.cfg", game, fullScreen));
    EXPECT_EQ(game.PlayerInfo, before.PlayerInfo);
    EXPECT_EQ(game.HighScores, before.HighScores);
    EXPECT_EQ(game.MusicOn, before.MusicOn);
}

TEST(SettingsFile, SavedThroughATemporaryFileSoACrashBeforeTheRenameKeepsTheOldSettings) {
    TestGameFolder folder;
    TGameGlobals old = Sample();
    std::string error;
    ASSERT_TRUE(SaveConfigFile("Config.cfg", old, error)) << error;
    const std::string before = ReadText("Config.cfg");
    // Forked so the _exit in the hook ends only the child.
    const pid_t child = ::fork();
    if (child == 0) {
        TGameGlobals changed;
        changed.PlayerName = "Crash";
        std::string ignored;
        (void)SaveConfigFile("Config.cfg", changed, ignored, [] { ::_exit(7); });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 7 shows the save reached its hook before the rename.
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(ReadText("Config.cfg"), before);
    TGameGlobals loaded;
    bool fullScreen = false;
    ASSERT_TRUE(LoadConfigFile("Config.cfg", loaded, fullScreen));
    // The kept file still loads with the old player name.
    EXPECT_EQ(loaded.PlayerName, "Zelda");
}

TEST(SettingsFile, AFailedSaveSaysSoOnStandardErrorAndKeepsWhatIsThere) {
    TestGameFolder folder;
    fs::create_directory("Config.cfg");
    WriteText("Config.cfg/keep", "kept");
    THeadlessRun run({});
    run.Start();
    ::testing::internal::CaptureStderr();
    // Config.cfg here is a folder, so SaveConfig's save fails and the reason goes to standard
    // error.
    SaveConfig();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Config.cfg"), std::string::npos) << said;
    EXPECT_NE(said.find("left as it was"), std::string::npos) << said;
    // The folder and its content are untouched.
    EXPECT_EQ(ReadText("Config.cfg/keep"), "kept");
}

// Start-up with a settings file in the game folder.
class StartUp : public ::testing::Test {
protected:
    // Every start-up test runs in its own game folder.
    TestGameFolder m_folder;
};

TEST_F(StartUp, ReadsTheSettingsFileAndCanSwitchToFullScreen) {
    TGameGlobals saved = Sample();
    saved.FullScreen = true;
    std::string error;
    ASSERT_TRUE(SaveConfigFile("Config.cfg", saved, error));
    THeadlessRun run({});
    run.Start();
    EXPECT_TRUE(Game.FullScreen);
    EXPECT_TRUE(Game.FullScreenApplied);
    // The saved flag reaches the screen itself, not just the globals.
    EXPECT_TRUE(run.Form().VeltoScreen1->FullScreen());
    EXPECT_FALSE(Game.MusicOn);
    EXPECT_EQ(Game.PlayerInfo, "abc");
    EXPECT_EQ(Game.HighScores[1].Name, "Ends");
    // The steps after the file ran.
    EXPECT_EQ(run.Form().VeltoFont1->Name(), "Friday13");
    EXPECT_EQ(Game.GameState, TGameState::Logo);
}

TEST_F(StartUp, AnUnreadableSettingsFileIsLikeNoneAndStartUpGoesOn) {
    // A folder named like the settings file exists but cannot be read.
    fs::create_directory("Config.cfg");
    THeadlessRun run({});
    run.Start();
    EXPECT_FALSE(Game.FullScreen);
    EXPECT_FALSE(run.Form().VeltoScreen1->FullScreen());
    EXPECT_TRUE(Game.MusicOn);
    EXPECT_TRUE(Game.SoundOn);
    EXPECT_EQ(Game.HighScores, TGameGlobals::DefaultHighScores());
    EXPECT_EQ(run.Form().VeltoFont1->Name(), "Friday13");
    // The failed read raised nothing the application had to handle.
    EXPECT_TRUE(run.App().HandledExceptions().empty());
    EXPECT_EQ(Game.GameState, TGameState::Logo);
}

}  // namespace

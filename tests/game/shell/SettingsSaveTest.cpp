#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "THeadlessRun.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/SettingsFile.hpp"
#include "game/shell/SettingsStore.hpp"
#include "game/shell/TForm1.hpp"
#include "game/shell/TextCodec/TextCodec.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "support/TextFiles.hpp"

// When and how the running game writes the player's settings file, and what it tells the player
// when it cannot.

namespace {

namespace fs = std::filesystem;

// A settings file whose table has one player's name on every place.
std::string FileWithTable(const std::string& name) {
    TGameGlobals game;
    for (THighScore& place : game.HighScores)
        place.Name = name;
    return ConfigTextOf(game);
}

TGameGlobals Loaded(const fs::path& path) {
    TGameGlobals game;
    bool fullScreen = false;
    EXPECT_TRUE(LoadConfigFile(path, game, fullScreen)) << path;
    return game;
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// The game started headless in a private folder (on its logo), with the folder's "Config.cfg".
class SettingsSave : public ::testing::Test {
protected:
    void Start() {
        m_run = std::make_unique<THeadlessRun>(THeadlessOptions{});
        m_run->Start();
    }
    THeadlessApplication& App() { return m_run->App(); }
    TForm1& Form() { return m_run->Form(); }
    fs::path File() const { return m_folder.Path() / "Config.cfg"; }

    TestGameFolder m_folder;
    std::unique_ptr<THeadlessRun> m_run;
};

TEST_F(SettingsSave, TheWayOutWritesWhatChangedAndNothingWhenNothingDid) {
    WriteText(File(), FileWithTable("Kept"));
    Start();
    Form().DoDestroy();
    EXPECT_EQ(ReadText(File()), FileWithTable("Kept")) << "nothing changed, yet the file was written";

    // The clear question's Yes changes the table without writing it; leaving the program does.
    fs::remove(File());
    ResetHighScores();
    Form().DoDestroy();
    ASSERT_TRUE(fs::exists(File()));
    EXPECT_EQ(Loaded(File()).HighScores, TGameGlobals::DefaultHighScores());
    EXPECT_TRUE(App().MessageBoxes().empty());
}

TEST_F(SettingsSave, AReadOnlyFileIsLeftAsItIsAndThePlayerIsToldOnce) {
    WriteText(File(), FileWithTable("Kept"));
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Start();
    ResetHighScores();
    ::testing::internal::CaptureStderr();
    SaveConfig();
    SaveConfig();
    Form().DoDestroy();
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(ReadText(File()), FileWithTable("Kept"));
    EXPECT_EQ(ModeOf(File()), 0444u);
    ASSERT_EQ(App().MessageBoxes().size(), 1u) << "one box however often the save fails";
    const std::string& text = App().MessageBoxes()[0].Text;
    EXPECT_NE(text.find(File().string()), std::string::npos) << text;
    EXPECT_NE(text.find("read-only"), std::string::npos) << text;
    EXPECT_NE(said.find("read-only"), std::string::npos) << said;
}

TEST_F(SettingsSave, AFolderThatCannotTakeTheFileIsReportedWithItsReason) {
    Start();
    // A plain file where the settings' folder should be: no temporary file can be made in it.
    WriteText(m_folder.Path() / "not-a-folder", "x");
    Form().Settings = TSettingsStore(m_folder.Path() / "not-a-folder" / "Config.cfg");
    Game.MusicOn = false;
    ::testing::internal::CaptureStderr();
    SaveConfig();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(App().MessageBoxes().size(), 1u);
    const std::string& text = App().MessageBoxes()[0].Text;
    EXPECT_NE(text.find("not-a-folder/Config.cfg"), std::string::npos) << text;
    EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    EXPECT_NE(said.find("not-a-folder/Config.cfg"), std::string::npos) << said;
    EXPECT_EQ(ReadText(m_folder.Path() / "not-a-folder"), "x");
}

TEST_F(SettingsSave, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStart) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    struct TCase {
        const char* Name;
        bool Old;
        bool Removed;
    };
    const TCase cases[] = {
        {"Config.cfg.a1B2c3", true, true},
        // Another copy of the game may be saving right now.
        {"Config.cfg.Zz9Yy8", false, false},
        // Not our pattern: another length, another character, another file's.
        {"Config.cfg.a1B2c", true, false},
        {"Config.cfg.a1B2c3d", true, false},
        {"Config.cfg.a1-2c3", true, false},
        {"Other.cfg.a1B2c3", true, false},
    };
    for (const TCase& c : cases) {
        WriteText(m_folder.Path() / c.Name, "partial");
        if (c.Old)
            fs::last_write_time(m_folder.Path() / c.Name, old);
    }
    WriteText(File(), FileWithTable("Kept"));
    Start();
    for (const TCase& c : cases)
        EXPECT_EQ(fs::exists(m_folder.Path() / c.Name), !c.Removed) << c.Name;
    EXPECT_EQ(Game.HighScores[0].Name, "Kept");
}

TEST_F(SettingsSave, OnlyTheStartOfAHugeFileIsReadAndLongNamesAreCut) {
    auto fileOf = [](const std::string& firstName) {
        std::string text;
        // Texts padded to whole groups of five, as the game writes them.
        for (const char* value : {"false", "false", "false", "free text%", "Player%%%%"})
            text += EncodeText(value) + '\n';
        return text + EncodeText(firstName) + '\n' + EncodeText("777%%") + '\n';
    };
    // A name line longer than the read limit: the score after it lies past the limit, unread.
    WriteText(File(), fileOf(std::string(ConfigFileMaxBytes, 'N')));
    Start();
    EXPECT_EQ(Game.PlayerName, "Player");
    EXPECT_EQ(Game.HighScores[0].Name.size(), ConfigTextMaxLength);
    EXPECT_EQ(Game.HighScores[0].Score, "1000");

    // A name too long for the table's column, within the limit: cut, and the score after it read.
    WriteText(File(), fileOf(std::string(40, 'N')));
    const TGameGlobals game = Loaded(File());
    EXPECT_EQ(game.HighScores[0].Name, std::string(ConfigTextMaxLength, 'N'));
    EXPECT_EQ(game.HighScores[0].Score, "777");
}

}  // namespace

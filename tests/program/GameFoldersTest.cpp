/*
 * Tests FindDataFolder, MissingDataMessage, SettingsFolder and AdoptOldSettings, each in a scratch
 * folder under the system temp directory. FindDataFolder takes the program's folder and an
 * optional override. It returns the folder it found, if any, together with the list of places it
 * tried. MissingDataMessage turns a failed search into text for the player. A folder lacking
 * data1.oil and Sounds/ is not found. AdoptOldSettings copies an old settings file to the new
 * location only when nothing is there yet, and never alters the old file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameFolders.hpp"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder of its own for each test.
class GameFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep different tests and parallel runs out of each other's
        // folders, and remove_all first clears anything an earlier aborted run left behind.
        m_root = fs::temp_directory_path() /
                 ("zarnix-folders-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    // The two picture files and the sounds' folder.
    void MakeDataFolder(const fs::path& folder) {
        fs::create_directories(folder / "Data");
        fs::create_directories(folder / "Sounds");
        std::ofstream(folder / "Data" / "data.oil") << "x";
        std::ofstream(folder / "Data" / "data1.oil") << "x";
    }

    fs::path m_root;
};

TEST_F(GameFolders, FindsTheDataBesideTheProgramOrInTheInstallsShareFolder) {
    const fs::path build = m_root / "build" / "game";
    MakeDataFolder(build);
    const fs::path installed = m_root / "usr" / "games";
    fs::create_directories(installed);
    MakeDataFolder(m_root / "usr" / "share" / "games" / "zarnix");
    // The same install, moved as a whole.
    fs::rename(m_root / "usr", m_root / "opt");
    const fs::path moved = m_root / "opt" / "games";

    struct TCase {
        const char* Name;
        fs::path Program;
        const char* Override;
        fs::path Found;
    };
    // The moved install is found relative to the program, in share/games/zarnix under the parent
    // of games, so the install prefix is not fixed; an empty override string is treated as no
    // override.
    const TCase cases[] = {
        {"build tree", build, nullptr, build},
        {"moved install", moved, nullptr, m_root / "opt" / "share" / "games" / "zarnix"},
        {"override", moved, build.c_str(), build},
        {"empty override is none", build, "", build},
    };
    for (const TCase& c : cases) {
        const TDataFolderSearch search = FindDataFolder(c.Program, c.Override);
        ASSERT_TRUE(search.Found) << c.Name;
        // weakly_canonical on both sides lets the returned path differ in form, for example by
        // containing "..", while still naming the same place.
        EXPECT_EQ(fs::weakly_canonical(*search.Found), fs::weakly_canonical(c.Found)) << c.Name;
        EXPECT_TRUE(search.Found->is_absolute()) << c.Name;
    }
}

TEST_F(GameFolders, AMissingOrIncompleteFolderIsNotFoundAndTheMessageSaysWhereItLooked) {
    const fs::path program = m_root / "games";
    fs::create_directories(program / "Data");
    std::ofstream(program / "Data" / "data.oil") << "x";  // no data1.oil, no Sounds/
    const TDataFolderSearch search = FindDataFolder(program, nullptr);
    EXPECT_FALSE(search.Found);
    // Without an override two places are tried: the program's folder and the share folder beside
    // it, and the message must name both.
    ASSERT_EQ(search.Tried.size(), 2u);
    const std::string message = MissingDataMessage(search);
    EXPECT_NE(message.find(program.string()), std::string::npos) << message;
    EXPECT_NE(message.find((m_root / "share" / "games" / "zarnix").string()), std::string::npos) << message;
    EXPECT_NE(message.find("ZARNIX_DATA_DIR"), std::string::npos) << message;

    // An override that does not hold the data is not second-guessed: the player asked for it.
    MakeDataFolder(program);
    const TDataFolderSearch wrong = FindDataFolder(program, (m_root / "nowhere").c_str());
    EXPECT_FALSE(wrong.Found);
    // With an override, only that one path is tried, even though the program's folder now holds
    // complete data.
    ASSERT_EQ(wrong.Tried.size(), 1u);
    EXPECT_EQ(wrong.Tried[0], m_root / "nowhere");
}

TEST(SettingsFolder, FollowsTheXdgRules) {
    EXPECT_EQ(SettingsFolder("/x/config", "/home/p"), fs::path("/x/config/zarnix"));
    EXPECT_EQ(SettingsFolder(nullptr, "/home/p"), fs::path("/home/p/.config/zarnix"));
    // An empty value counts as unset, the same as nullptr.
    EXPECT_EQ(SettingsFolder("", "/home/p"), fs::path("/home/p/.config/zarnix"));
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    EXPECT_EQ(SettingsFolder("relative/config", "/home/p"), fs::path("/home/p/.config/zarnix"));
}

TEST_F(GameFolders, AnOldSettingsFileIsCopiedOnceAndNeverTouched) {
    const fs::path old = m_root / "game" / "Config.cfg";
    fs::create_directories(old.parent_path());
    std::ofstream(old) << "old";
    const fs::path target = m_root / "config" / "zarnix" / "Config.cfg";
    std::string error;
    EXPECT_TRUE(AdoptOldSettings(old, target, error)) << error;
    EXPECT_EQ(ReadText(target), "old");
    struct stat folder {};
    ASSERT_EQ(::stat(target.parent_path().c_str(), &folder), 0);
    // The created settings folder gets mode 0700, so only its owner can read or enter it.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    // Once there, the player's own file wins for good.
    std::ofstream(target) << "new";
    // false here means nothing was copied; the existing target is kept.
    EXPECT_FALSE(AdoptOldSettings(old, target, error));
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(ReadText(old), "old");
    // Nothing to copy.
    EXPECT_FALSE(AdoptOldSettings(m_root / "none.cfg", m_root / "other" / "Config.cfg", error));
    EXPECT_FALSE(fs::exists(m_root / "other"));
    EXPECT_TRUE(error.empty()) << error;
}

}  // namespace

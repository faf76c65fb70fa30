#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"

// A game folder with sound or music files missing: each missing file is reported once, then plays as
// silence, and the game goes on.

namespace {

namespace fs = std::filesystem;

// The private game folder's Sounds/ made of the build's files less the missing ones.
void SoundsWithout(const TestGameFolder& folder, const std::set<std::string>& missing) {
    const fs::path sounds = folder.Path() / "Sounds";
    fs::remove(sounds);
    fs::create_directory(sounds);
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(ZARNIX_RUNTIME_DIR) / "Sounds")) {
        if (!missing.count(file.path().filename().string()))
            fs::create_symlink(file.path(), sounds / file.path().filename());
    }
}

int Mentioning(const std::vector<std::string>& reports, const std::string& text) {
    int n = 0;
    for (const std::string& report : reports)
        n += report.find(text) != std::string::npos;
    return n;
}

TEST(MissingAudio, EachMissingFileIsReportedOnceAndTheGameAndMenuGoOn) {
    TestGameFolder folder;
    // The click of every button (two sounds share it) and the music of play.
    SoundsWithout(folder, {"BULLET06.wav", "2.xm"});
    THeadlessOptions options;
    options.Render = false;
    options.PlayStage = 1;
    THeadlessRun run(std::move(options));
    run.Start();
    ASSERT_EQ(Game.GameState, TGameState::Play);
    for (int frame = 0; frame < 500; ++frame)
        run.StepFrame();
    EXPECT_EQ(Game.GameState, TGameState::Play);

    // Back to the menu, whose buttons click the missing sound again.
    run.Form().QuitToMenu();
    for (int frame = 0; frame < 300; ++frame)
        run.StepFrame();
    ASSERT_EQ(Game.GameState, TGameState::MainMenu);
    ASSERT_NE(run.Form().Button1, nullptr);
    EXPECT_TRUE(run.Form().Button1->Visible);
    run.Form().NewGame();
    for (int frame = 0; frame < 100; ++frame)
        run.StepFrame();
    EXPECT_EQ(Game.GameState, TGameState::StageIntro);

    const std::vector<std::string>& reports = run.App().HandledExceptions();
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(Mentioning(reports, "BULLET06.wav"), 1);
    EXPECT_EQ(Mentioning(reports, "2.xm"), 1);
}

TEST(MissingAudio, TheDriverFinishesItsRunWithoutAnySoundFile) {
    TestGameFolder folder;
    SoundsWithout(folder, {"1.xm", "2.xm", "3.xm", "BULLET06.wav", "CLICK4.wav", "Explosion3.wav",
                           "MUS_36.wav", "explode1.wav", "explosion.wav", "fire.wav", "fly_fire.wav",
                           "intro.wav", "laser.wav", "laser_s.wav", "us_explosion1.wav"});
    ASSERT_TRUE(fs::is_empty(folder.Path() / "Sounds")) << "a sound file this test does not know of";
    THeadlessOptions options;
    options.Render = false;
    options.PlayStage = 1;
    options.Frames = 1500;
    // Fire all the way: shots, hits and explosions ask for their sounds.
    std::istringstream script("1 down Space\n");
    std::string error;
    ASSERT_TRUE(options.Script.Parse(script, error)) << error;
    THeadlessRun run(std::move(options));
    std::ostringstream out;
    EXPECT_EQ(run.Run(out), 0);
    EXPECT_EQ(run.Frame(), 1500);
    const std::vector<std::string>& reports = run.App().HandledExceptions();
    EXPECT_GE(reports.size(), 3u);
    EXPECT_EQ(std::set<std::string>(reports.begin(), reports.end()).size(), reports.size())
        << "a file was reported twice";
}

}  // namespace

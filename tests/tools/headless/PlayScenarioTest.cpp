#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "InGameFolder.hpp"
#include "THeadlessRun.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The headless driver playing stage 1 (a new game, its intro run) from its scripts and options, judged
// by its output alone.

namespace {

// Logic runs: the frames are not drawn unless asked.
THeadlessOptions PlayOptions(const std::string& script, int frames, int stateEvery, bool render = false) {
    THeadlessOptions options;
    options.Seed = 3;
    options.Frames = frames;
    options.StateEvery = stateEvery;
    options.PlayStage = 1;
    options.Render = render;
    options.OutDir = std::filesystem::temp_directory_path() / "zarnix-play-scenario";
    std::istringstream in(script);
    std::string error;
    EXPECT_TRUE(options.Script.Parse(in, error)) << error;
    return options;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The value of "name=" in a state line.
std::string Field(const std::string& line, const std::string& name) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("(^| )" + name + "=([^ ]*)")))
        return "";
    return match[2];
}

std::string RunToText(THeadlessOptions options) {
    THeadlessRun run(std::move(options));
    std::ostringstream out;
    EXPECT_EQ(run.Run(out), 0);
    return out.str();
}

struct ScenarioCase {
    const char* Name;
    const char* Script;
    int Frames;
    // Expected fields of the last state line.
    std::vector<std::pair<std::string, std::string>> Fields;
};

class PlayScenarioTest : public ::testing::TestWithParam<ScenarioCase> {};

}  // namespace

TEST_P(PlayScenarioTest, TheLastStateLineShowsTheShip) {
    const ScenarioCase& c = GetParam();
    InGameFolder folder;
    const std::vector<std::string> lines = Lines(RunToText(PlayOptions(c.Script, c.Frames, c.Frames)));
    ASSERT_FALSE(lines.empty());
    const std::string& last = lines.back();
    for (const auto& [name, value] : c.Fields)
        EXPECT_EQ(Field(last, name), value) << name << " in " << last;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlayScenarioTest,
    ::testing::Values(
        // The intro raised the ship 254 pixels from 600; from Y 469 on (its 131st step up) it also
        // sank 0.07 a frame towards the 570 line: 470 frames up to this one.
        ScenarioCase{
            "NewShip",
            "",
            1,
            {{"GameState", "12"},
             {"Health", "100"},
             {"Lives", "3"},
             {"WeaponLevel", "-1"},
             {"X", "350"},
             {"Y", "378.903"},
             {"TravelX", "0"},
             {"ScrollDX", "0"},
             {"Distance", "0.01"},
             {"ShieldOn", "0"},
             {"Classes",
              "TBlood:1,TBloodBack:1,TBomb:2,TBombShleif:2,TEnemySeries:1,TEnemyShip:3,TLastWall:1,TMore:6,"
              "TPlanet:2,TPlayer:1,TPlayerGun:1,TPlayerShield:1,TShleif:1"}}},
        // 101 frames of world shift, then the ship flies.
        ScenarioCase{"RightForTheDeadZone",
                     "1 down Right\n",
                     101,
                     {{"X", "350"}, {"TravelX", "202"}, {"ScrollDX", "-2"}}},
        ScenarioCase{"RightPastTheDeadZone",
                     "1 down Right\n",
                     102,
                     {{"X", "352"}, {"TravelX", "204"}, {"ScrollDX", "0"}}},
        ScenarioCase{"RightToTheEdge", "1 down D\n", 400, {{"X", "680"}, {"TravelX", "532"}}},
        // Released after 10 frames: the world stops shifting.
        ScenarioCase{"RightReleased",
                     "1 down Right\n11 up Right\n",
                     20,
                     {{"X", "350"}, {"TravelX", "20"}, {"ScrollDX", "0"}}},
        // Fire held for 90 frames: shots at 1, 21, 41, 61 and 81. A bullet lives 39 frames here, so
        // those of 61 and 81 still fly; the flash of 81 burns until frame 100.
        ScenarioCase{"FireHeld",
                     "1 down Space\n",
                     90,
                     {{"Classes",
                       "TBlood:1,TBloodBack:1,TBomb:2,TBombShleif:2,TEnemySeries:1,TEnemyShip:3,TFish:4,"
                       "TLastWall:1,TMore:6,TPlanet:2,TPlayer:1,TPlayerGun:1,TPlayerPula:2,TPlayerShield:1,"
                       "TShleif:1,TShootFire:1"}}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(PlayDriver, RunningWithoutDrawingGivesTheSameStateLines) {
    InGameFolder folder;
    const char* script = "1 down Right\n30 up Right\n40 down Space\n80 down Up\n";
    const std::string drawn = RunToText(PlayOptions(script, 120, 10, true));
    const std::string logicOnly = RunToText(PlayOptions(script, 120, 10, false));
    EXPECT_EQ(Lines(drawn).size(), 12u);
    EXPECT_EQ(drawn, logicOnly);
}

TEST(PlayDriver, EscapeFreezesPlayAndEscapeAgainResumesItWhereItStopped) {
    InGameFolder folder;
    // Fire and right held, so bullets, flashes, the world shift and the ship are all under way.
    THeadlessRun run(PlayOptions("1 down Space\n1 down Right\n40 press Escape\n80 press Escape\n", 200, 0));
    run.Start();
    auto snapshot = [&run] {
        std::ostringstream out;
        // Killed sprites are left out: leaving the dialog frees them, as the next play frame would
        // before drawing anything. So are the dialog's own picture, lights and pointer.
        for (const TSprite* s : run.Form().VeltoSprite1->SpriteList()) {
            if (s->Dead() || dynamic_cast<const TMenuScreen*>(s) || dynamic_cast<const TLight*>(s) ||
                dynamic_cast<const TCursor*>(s))
                continue;
            out << s->Name() << ' ' << s->X() << ' ' << s->Y() << ' ' << s->Frame() << ' ' << s->Angle << ' '
                << s->Visible << ' ' << s->Alpha() << '\n';
        }
        const TPlayer& ship = *Game.Player;
        out << ship.TravelX << ' ' << ship.ScrollDX << ' ' << ship.Distance << ' ' << Game.FireCooldown << ' '
            << Game.FireSide;
        return out.str();
    };
    while (run.Frame() < 40)
        run.StepFrame();
    const std::string frozen = snapshot();
    // The key comes up before frame 41, whose control step opens the dialog and ends the frame.
    run.StepFrame();
    EXPECT_EQ(Game.GameState, TGameState::LeaveDialog);
    while (run.Frame() < 80) {
        run.StepFrame();
        ASSERT_EQ(Game.GameState, TGameState::LeaveDialog);
        ASSERT_EQ(snapshot(), frozen) << "frame " << run.Frame();
    }
    // The dialog's picture has dropped in and is drawn over the frozen scene.
    ASSERT_NE(run.Form().MenuScreen, nullptr);
    EXPECT_EQ(run.Form().MenuScreen->Y(), 140);
    run.StepFrame();
    EXPECT_EQ(Game.GameState, TGameState::Play);
    EXPECT_EQ(snapshot(), frozen);
    EXPECT_EQ(run.Form().MenuScreen, nullptr);
    // Play goes on from there, without entering the play state anew (that would reset the
    // distance and the fire cooldown).
    const double distance = Game.Player->Distance;
    run.StepFrame();
    EXPECT_NEAR(Game.Player->Distance, distance + 0.01, 1e-12);
    EXPECT_NE(snapshot(), frozen);
}

TEST(PlayDriver, TheStateLineLeavesOutTheShipOutsideAGame) {
    InGameFolder folder;
    THeadlessOptions options;
    options.Frames = 1;
    options.StateEvery = 1;
    const std::string line = Lines(RunToText(std::move(options))).at(0);
    EXPECT_EQ(Field(line, "GameState"), "2");
    EXPECT_EQ(Field(line, "Health"), "");
    EXPECT_EQ(Field(line, "Classes"), "TMenuScreen:1");
}

// --detail: the ship's timers and the bullets in flight join each state line.
TEST(PlayScenarioDetail, StateLinesShowTheShipsTimersAndTheBulletsInFlight) {
    InGameFolder folder;
    THeadlessOptions plain = PlayOptions("1 down Space\n", 30, 30);
    THeadlessOptions detailed = PlayOptions("1 down Space\n", 30, 30);
    detailed.Detail = true;
    const std::vector<std::string> without = Lines(RunToText(std::move(plain)));
    const std::vector<std::string> with = Lines(RunToText(std::move(detailed)));
    ASSERT_EQ(without.size(), 1u);
    ASSERT_EQ(with.size(), 1u);
    EXPECT_EQ(Field(without[0], "PlayerBullets"), "");
    // The basic gun fires kind 1 bullets; nothing has fired at the ship yet in the stage's first frames.
    EXPECT_EQ(Field(with[0], "PlayerBullets").rfind("1:", 0), 0u) << with[0];
    EXPECT_EQ(Field(with[0], "EnemyBullets"), "");
    EXPECT_EQ(Field(with[0], "Blinking"), "0");
    EXPECT_NE(Field(with[0], "FireCooldown"), "");
    EXPECT_EQ(Field(with[0], "WeaponTime"), "0");
    // Detail only adds: the line without it is where the line with it begins.
    EXPECT_EQ(with[0].rfind(without[0].substr(0, without[0].find(" Classes=")), 0), 0u);
}

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "StageFlowFixture.hpp"
#include "StageParametersLine.hpp"
#include "game/TestGameFolder.hpp"
#include "game/player/THyper.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TShleif.hpp"

namespace {

// From the main menu, the way its start button starts a game.
class NewGameTest : public StageFlowFixture {
protected:
    NewGameTest() { m_stage = 0; }
    void SetUp() override {
        StageFlowFixture::SetUp();
        Form().LeaveState(TGameState::Logo);
        Form().EnterState(TGameState::MainMenu);
    }
};

TEST_F(NewGameTest, StartsTheFirstStagesIntroWithANewGamesValuesOnTheGameTimerAndPictures) {
    Game.Lives = 1;
    Game.Score = 77;
    Form().PlayerHealth = 20;
    Form().NewGame();
    EXPECT_EQ(Game.GameState, TGameState::StageIntro);
    EXPECT_EQ(Game.Stage, 1);
    EXPECT_EQ(Game.Lives, 3);
    EXPECT_EQ(Game.Score, 0);
    EXPECT_EQ(Form().PlayerHealth, 100);
    EXPECT_EQ(Form().SeriesBand1, 600);
    EXPECT_EQ(Form().SeriesBand2, 960);
    EXPECT_TRUE(GameTimerRuns());
    EXPECT_TRUE(GamePictures());
    // The menu scenery is gone; the intro's is there.
    EXPECT_EQ(CountNamed("titlespace"), 0);
    EXPECT_EQ(CountNamed("light"), 0);
    EXPECT_EQ(CountNamed("cursor"), 0);
    EXPECT_EQ(Form().RunningString, nullptr);
    EXPECT_EQ(CountNamed("more"), 6);
    EXPECT_EQ(CountNamed("planet"), 2);
    ASSERT_NE(Game.Player, nullptr);
    EXPECT_EQ(Ship().Y(), 600);
    EXPECT_EQ(Ship().Alpha(), 0);
    EXPECT_EQ(Ship().Health, 100);
    ASSERT_NE(Form().Hyper, nullptr);
    EXPECT_EQ(Form().Hyper->Y(), 400);
    EXPECT_FLOAT_EQ(Form().Hyper->X() + Form().Hyper->Width() / 2.0f, 410);
    EXPECT_FALSE(Game.HealthBar->Visible);
}

TEST_F(NewGameTest, TheIntroLasts750FramesBeginsAt540AndThenPlayStarts) {
    Form().NewGame();
    bool beganEarly = false;
    for (int frame = 1; frame <= 540; ++frame) {
        Step();
        beganEarly |= SoundPlaying("begin");
    }
    EXPECT_FALSE(beganEarly);
    EXPECT_EQ(Game.MenuTicks, 540);
    // The frame in which the intro's count is 540.
    Step();
    EXPECT_TRUE(SoundPlaying("begin"));
    Step(208);
    EXPECT_EQ(Game.GameState, TGameState::StageIntro);
    EXPECT_EQ(Game.MenuTicks, 749);
    Step();
    EXPECT_EQ(Game.GameState, TGameState::Play);
    EXPECT_EQ(Form().Hyper, nullptr);
    EXPECT_EQ(CountNamed("hyper"), 0);
    EXPECT_TRUE(Game.HealthBar->Visible);
    // The ship rose 254 pixels and faded in; the drift towards the 570 line pulled it down meanwhile.
    EXPECT_EQ(Ship().Alpha(), 254);
    EXPECT_EQ(Ship().Gun->Alpha(), 254);
    EXPECT_EQ(Ship().Trail->Alpha(), 127);
    EXPECT_GT(Ship().Y(), 346);
    EXPECT_LT(Ship().Y() + Ship().Height(), 570);
    EXPECT_EQ(Ship().StageLength, 50);
}

// Play runs at stage 1 from here on (the intro has run).
class StageCompleteTest : public StageFlowFixture {};

TEST_F(StageCompleteTest, TheStageEndsAtItsLengthPlus10AndTheShipLeavesWithItsHealth) {
    // No station slows the scroll down: the distance grows by 0.01 a frame.
    Ship().StationLimit = 0;
    // Meteorites would drop hearts for the idle ship.
    EmptyMeteoriteStream();
    Ship().TakeDamage(30);
    // Kept blinking, the idle ship comes through whatever the formations do, with the health it had.
    int frames = 0;
    while (Game.GameState != TGameState::StageComplete && frames < 7000) {
        Game.Blinking = true;
        Step();
        ++frames;
    }
    ASSERT_EQ(Game.GameState, TGameState::StageComplete);
    EXPECT_NEAR(frames, 6000, 2);
    EXPECT_GE(Ship().Distance, 60);
    const int healthAtEnd = Form().PlayerHealth;
    EXPECT_EQ(healthAtEnd, 70);
    EXPECT_EQ(Ship().Health, healthAtEnd);
    EXPECT_EQ(Ship().ScrollDX, 0);
    EXPECT_FALSE(Game.HealthBar->Visible);
    ASSERT_NE(Form().MenuScreen, nullptr);
    EXPECT_EQ(Form().MenuScreen->Name(), "levelcompl");
    ASSERT_NE(Form().Hyper, nullptr);
    EXPECT_TRUE(SoundPlaying("stagecompl"));

    // The message settles at 180 and goes after 300 frames.
    Step(25);
    EXPECT_EQ(Form().MenuScreen->Y(), 180);
    Step(275);
    EXPECT_EQ(Form().MenuScreen, nullptr);
    EXPECT_EQ(CountNamed("levelcompl"), 0);
    EXPECT_EQ(Game.StateTicks, 301);
    EXPECT_EQ(Form().Hyper->Alpha(), 128);

    // Once well above the screen, the next stage's intro starts with the health the ship left with.
    StepUntil(TGameState::StageIntro, 1000);
    ASSERT_EQ(Game.GameState, TGameState::StageIntro);
    EXPECT_EQ(Game.Stage, 2);
    EXPECT_EQ(Ship().Health, healthAtEnd);
    EXPECT_EQ(Ship().Y(), 600);
    StepUntil(TGameState::Play, 750);
    ASSERT_EQ(Game.GameState, TGameState::Play);
    EXPECT_EQ(Ship().StageLength, 80);
    EXPECT_EQ(Game.MeteorCount, 6);
    EXPECT_EQ(Form().SeriesBand1, 575);
}

TEST_F(StageCompleteTest, TheShipFadesOutNearTheTopOfTheScreen) {
    Ship().Distance = Ship().StageLength + 9.995;
    StepUntil(TGameState::StageComplete, 10);
    ASSERT_EQ(Game.GameState, TGameState::StageComplete);
    while (Ship().Y() >= 120)
        Step();
    const int alpha = Ship().Alpha();
    Step(10);
    EXPECT_EQ(Ship().Alpha(), alpha - 20);
    EXPECT_EQ(Ship().Gun->Alpha(), alpha - 20);
}

// The state line of a run is its record: the same seed and script give the same lines.
TEST(StageFlowReplay, TheSameSeedAndScriptGiveTheSameStateLinesTwice) {
    auto record = [] {
        TestGameFolder folder;
        THeadlessOptions options;
        options.Seed = 11;
        options.PlayStage = 1;
        options.Render = false;
        options.Frames = 11500;
        options.StateEvery = 100;
        std::istringstream script("10 down Right\n400 up Right\n450 down Space\n3000 up Space\n");
        std::string error;
        EXPECT_TRUE(options.Script.Parse(script, error)) << error;
        options.OutDir = std::filesystem::temp_directory_path();
        std::ostringstream out;
        THeadlessRun(std::move(options)).Run(out);
        return out.str();
    };
    const std::string first = record();
    EXPECT_EQ(first, record());
    // The run crossed into the second stage, whose parameters the line shows.
    EXPECT_NE(first.find("Stage=2"), std::string::npos);
    EXPECT_NE(first.find("SeriesBand1=575 SeriesBand2=960 MeteorCount=6"), std::string::npos);
}

}  // namespace

// A game started at a later stage (the driver's --play) is the stage a game played there reaches:
// every value its set-up wrote is the same, carried ones included. The island fire mode is drawn
// from the shared generator from stage 7 on, whose state differs between the two runs.
TEST(LaterStageStart, EqualsTheStageReachedByPlaying) {
    TestGameFolder folder;
    const int stages[] = {2, 7, 12, 20};
    auto setUpValues = [] {
        std::string line = StageParametersLine();
        const size_t from = line.find(" IslandFireMode=");
        return line.erase(from, line.find(' ', from + 1) - from);
    };
    std::map<int, std::string> played;
    {
        THeadlessOptions options;
        options.Render = false;
        options.PlayStage = 1;
        THeadlessRun run(std::move(options));
        run.Start();
        while (Game.Stage < 20) {
            // Straight to the stage's end, the ship kept safe by blinking.
            Game.Player->StationLimit = 0;
            Game.Player->Distance = Game.Player->StageLength + 9.995;
            for (int frames = 0; Game.GameState != TGameState::StageIntro && frames < 3000; ++frames) {
                Game.Blinking = true;
                run.StepFrame();
            }
            for (int frames = 0; Game.GameState != TGameState::Play && frames < 1000; ++frames)
                run.StepFrame();
            ASSERT_EQ(Game.GameState, TGameState::Play) << "stage " << Game.Stage;
            played[Game.Stage] = setUpValues();
        }
    }
    for (int stage : stages) {
        THeadlessOptions options;
        options.Render = false;
        options.PlayStage = stage;
        THeadlessRun run(std::move(options));
        run.Start();
        ASSERT_EQ(Game.Stage, stage);
        ASSERT_EQ(Game.GameState, TGameState::Play);
        EXPECT_EQ(setUpValues(), played[stage]) << "stage " << stage;
    }
}

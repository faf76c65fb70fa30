#include <gtest/gtest.h>

#include "StageFlowFixture.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/SettingsFile.hpp"

#include <filesystem>

namespace {

class GameOverTest : public StageFlowFixture {
protected:
    // Three lost ships; the last one enters the game-over screen from inside the damage routine.
    void LoseEveryLife() {
        for (int life = 0; life < 3; ++life)
            Ship().TakeDamage(100);
    }
};

TEST_F(GameOverTest, TheLastLifeLostFreezesTheStageUnderTheScorePicture) {
    Step(100);
    LoseEveryLife();
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    EXPECT_TRUE(Game.GameOverIntro);
    EXPECT_TRUE(GameTimerRuns());
    EXPECT_FALSE(Ship().Visible);
    EXPECT_FALSE(Ship().Collidable);
    EXPECT_FALSE(Game.HealthBar->Visible);
    ASSERT_NE(Form().MenuScreen, nullptr);
    EXPECT_EQ(Form().MenuScreen->Name(), "yourscoreis");
    EXPECT_EQ(Form().MenuScreen->Y(), -400);
    ASSERT_NE(Game.Cursor, nullptr);
    EXPECT_FALSE(Game.Cursor->Visible);
    // The lights sit on the dialog's picture.
    ASSERT_NE(Form().Lights[0], nullptr);
    EXPECT_EQ(Form().Lights[0]->X(), 597);
    EXPECT_EQ(Form().Lights[0]->ScaleX, 0.5f);

    // Nothing of the stage moves while the picture drops in.
    const double distance = Ship().Distance;
    const float shipY = Ship().Y();
    Step(25);
    EXPECT_EQ(Form().MenuScreen->Y(), 180);
    EXPECT_EQ(Ship().Distance, distance);
    EXPECT_EQ(Ship().Y(), shipY);
    for (const TLight* light : Form().Lights)
        EXPECT_FALSE(light->Visible);
}

TEST_F(GameOverTest, AnsweredNoAScoreBelowTheTableLeadsBackToTheMainMenu) {
    const auto table = Game.HighScores;
    Game.Score = 99;
    LoseEveryLife();
    Step(300);
    // The screen waits for the name and the answer.
    Step(200);
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    AnswerGameOverNo();
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    EXPECT_TRUE(MenuTimerRuns());
    EXPECT_TRUE(MenuPictures());
    EXPECT_EQ(Game.Player, nullptr);
    EXPECT_EQ(CountNamed("player"), 0);
    EXPECT_EQ(CountNamed("titlespace"), 6);
    EXPECT_EQ(CountNamed("light"), 5);
    EXPECT_EQ(Game.HighScores, table);
    // The menu runs on.
    Step(10);
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
}

TEST_F(GameOverTest, AScoreEqualToTheLowestEntryTakesItsPlace) {
    Game.PlayerName = "Pilot%%%";
    Game.Score = 100;
    LoseEveryLife();
    EXPECT_EQ(Game.PlayerName, "Pilot");
    Step(300);
    AnswerGameOverNo();
    EXPECT_EQ(Game.HighScores[9].Name, "Pilot");
    EXPECT_EQ(Game.HighScores[9].Score, "100");
    EXPECT_EQ(Game.HighScores[8].Score, "200");
    EXPECT_TRUE(MenuTimerRuns());
}

TEST_F(GameOverTest, ANewEntryIsInTheSettingsFileBeforeTheProgramEnds) {
    const std::filesystem::path file = std::filesystem::current_path() / "Config.cfg";
    ASSERT_FALSE(std::filesystem::exists(file));
    Game.PlayerName = "Keeper";
    Game.Score = 950;
    LoseEveryLife();
    Step(300);
    AnswerGameOverNo();
    ASSERT_EQ(Game.GameState, TGameState::HighScores);
    // Read back as the next start would, without the program ending first.
    TGameGlobals next;
    bool fullScreen = false;
    ASSERT_TRUE(LoadConfigFile(file, next, fullScreen));
    EXPECT_EQ(next.HighScores[1].Name, "Keeper");
    EXPECT_EQ(next.HighScores[1].Score, "950");
    EXPECT_EQ(next.HighScores[2].Score, "900");
}

TEST_F(GameOverTest, TheLastLifeLostInTheFrameTheStageEndsIsGameOver) {
    // The frame that crosses the stage's end is the frame the last ship goes down: the ship's move
    // comes first and opens game over, and the stage's end must not overwrite it.
    Game.Lives = 1;
    Ship().StationLimit = 0;
    Ship().Distance = Ship().StageLength + 9.995;
    Ship().Health = 1;
    // A bullet of the heaviest kind, placed on the ship so that it hits in this frame's collisions,
    // which run before the moves that cross the stage's end.
    Game.Blinking = false;
    new TFortPula(Engine(), Ship().X() + Ship().Width() / 2.0 - 2, Ship().Y() + Ship().Height() / 2.0, -90, 0,
                  2);
    Step();
    EXPECT_EQ(Game.Lives, 0);
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    ASSERT_NE(Form().MenuScreen, nullptr);
    EXPECT_EQ(Form().MenuScreen->Name(), "yourscoreis");
    // It stays game over: no stage complete, no next stage.
    Step(200);
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    EXPECT_EQ(Game.Stage, 1);
}

TEST_F(GameOverTest, ASecondGameOverInTheSameRunShowsTheSameScreen) {
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        if (game == 2) {
            Form().NewGame();
            StepUntil(TGameState::Play, 750);
            ASSERT_EQ(Game.GameState, TGameState::Play);
            EXPECT_EQ(Ship().Health, 100);
            EXPECT_EQ(Game.Lives, 3);
        }
        LoseEveryLife();
        ASSERT_EQ(Game.GameState, TGameState::GameOver);
        ASSERT_NE(Form().MenuScreen, nullptr);
        EXPECT_EQ(Form().MenuScreen->Name(), "yourscoreis");
        Step(300);
        EXPECT_TRUE(Game.NameEntryActive);
        ASSERT_NE(Form().EditBox, nullptr);
        EXPECT_TRUE(Form().EditBox->Visible);
        AnswerGameOverNo();
        EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    }
}

// Escape pauses play; Yes in the leave dialog ends the game without entering its score.
TEST_F(GameOverTest, QuittingFromTheLeaveDialogGoesToTheMainMenuWithoutAScore) {
    const auto table = Game.HighScores;
    Game.Score = 5000;
    Game.KeyPressed[VK::Escape] = true;
    Step();
    ASSERT_EQ(Game.GameState, TGameState::LeaveDialog);
    Form().QuitToMenu();
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    EXPECT_TRUE(MenuTimerRuns());
    EXPECT_TRUE(MenuPictures());
    EXPECT_EQ(Game.Player, nullptr);
    EXPECT_EQ(Form().MenuScreen->Name(), "title");
    EXPECT_EQ(Game.HighScores, table);
    EXPECT_EQ(Game.Stage, 1);
    EXPECT_EQ(Game.Score, 0);
}

}  // namespace

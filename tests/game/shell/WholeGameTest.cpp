#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "StageFlowFixture.hpp"
#include "game/shell/HighScoreTable.hpp"

namespace {

// A whole game from the main menu's New Game, with fire held: two stages played to their end, the
// third lost (three ship losses dealt by the test), the game-over screen answered No, and back to the
// main menu.
class WholeGameTest : public StageFlowFixture {
protected:
    WholeGameTest() {
        m_stage = 0;
        std::istringstream script("1 down Space\n");
        std::string error;
        EXPECT_TRUE(m_script.Parse(script, error)) << error;
    }

    struct TVisit {
        TGameState State;
        int Stage;
        bool operator==(const TVisit&) const = default;
    };
    // Steps until the state changes; records the new state and the stage. The ship is kept whole
    // meanwhile, so that the enemies' fire cannot end the game before the test ends it.
    void StepToNextState(int limit) {
        const TGameState from = Game.GameState;
        for (int i = 0; i < limit && Game.GameState == from; ++i) {
            if (Game.Player)
                Game.Player->Health = 100;
            Step();
        }
        m_visits.push_back({Game.GameState, Game.Stage});
    }
    std::vector<TVisit> m_visits;
};

TEST_F(WholeGameTest, NewGameTwoStagesGameOverAndBackToTheMenu) {
    Form().LeaveState(TGameState::Logo);
    Form().EnterState(TGameState::MainMenu);
    Step();
    Form().NewGame();
    m_visits.push_back({Game.GameState, Game.Stage});
    constexpr int kLimit = 30000;
    // Two stages: intro, play, complete, each. The idle ship would not survive the meteorites of two
    // stages, so each stage's stream is emptied as play begins.
    for (int i = 0; i < 6; ++i) {
        StepToNextState(kLimit);
        if (Game.GameState == TGameState::Play)
            EmptyMeteoriteStream();
    }
    StepToNextState(kLimit);
    ASSERT_EQ(Game.GameState, TGameState::Play);
    // A score that reaches the table opens the high-score screen instead of the main menu.
    bool entersTable = false;
    for (const THighScore& place : Game.HighScores)
        entersTable |= HighScoreValue(place.Score) <= Game.Score;
    const TGameState last = entersTable ? TGameState::HighScores : TGameState::MainMenu;
    for (int life = 0; life < 3; ++life)
        Ship().TakeDamage(100);
    m_visits.push_back({Game.GameState, Game.Stage});
    Step(300);
    AnswerGameOverNo();
    m_visits.push_back({Game.GameState, Game.Stage});

    const std::vector<TVisit> expected = {
        {TGameState::StageIntro, 1}, {TGameState::Play, 1}, {TGameState::StageComplete, 1},
        {TGameState::StageIntro, 2}, {TGameState::Play, 2}, {TGameState::StageComplete, 2},
        {TGameState::StageIntro, 3}, {TGameState::Play, 3}, {TGameState::GameOver, 3},
        {last, entersTable ? 3 : 1},
    };
    ASSERT_EQ(m_visits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(static_cast<int>(m_visits[i].State), static_cast<int>(expected[i].State)) << "visit " << i;
        EXPECT_EQ(m_visits[i].Stage, expected[i].Stage) << "visit " << i;
    }
    EXPECT_TRUE(MenuTimerRuns());
    EXPECT_TRUE(MenuPictures());
    EXPECT_EQ(Game.Player, nullptr);
}

}  // namespace

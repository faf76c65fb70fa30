#include <gtest/gtest.h>

#include "game/PlayFixture.hpp"
#include "game/enemies/TMegaStation.hpp"
#include "game/enemies/TStation.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/stage/TStageProgress.hpp"

namespace {

// Stage 1 in play: one station due at distance 30, the stage's end at 50 + 10. The reports are made
// by hand, as the ship makes them from its move and its damage.
class StageProgressTest : public PlayFixture {
protected:
    TStageProgress& Progress() { return m_run->Form().StageProgress; }
};

// A station arrives only in the one-frame window [NextStationAt, NextStationAt + ScrollSpeed / 100],
// while play runs, another station is not present and the stage's limit is not reached; a missed
// window leaves NextStationAt where it was. The mega station looks only at its own window.
TEST_F(StageProgressTest, AStationArrivesOnlyInItsWindow) {
    struct TCase {
        const char* Name;
        double Distance;
        bool Present;
        int Spawned;
        bool MegaStage;
        bool Station, Mega;
    };
    const TCase cases[] = {
        {"before the window", 29.999, false, 0, false, false, false},
        {"window opens", 30.0, false, 0, false, true, false},
        {"window closes", 30.0099, false, 0, false, true, false},
        {"past the window", 30.0101, false, 0, false, false, false},
        {"another station present", 30.005, true, 0, false, false, false},
        {"limit reached", 30.005, false, 1, false, false, false},
        {"mega station beside a present one", 30.005, true, 0, true, false, true},
        {"both due at once", 30.005, false, 0, true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.CurrentStation = nullptr;
        Game.CurrentMegaStation = nullptr;
        Ship().ScrollSpeed = 1.0;
        Ship().NextStationAt = 30;
        Ship().StationLimit = 1;
        Ship().StationsSpawned = c.Spawned;
        Ship().StationPresent = c.Present;
        Ship().MegaStationStage = c.MegaStage;
        Ship().MegaStationAt = 30;
        Ship().Distance = c.Distance;

        Progress().ShipAdvanced(Ship());

        EXPECT_EQ(Game.CurrentStation != nullptr, c.Station);
        EXPECT_EQ(Game.CurrentMegaStation != nullptr, c.Mega);
        EXPECT_EQ(Ship().NextStationAt, c.Station ? 60 : 30);
        EXPECT_EQ(Ship().StationsSpawned, c.Spawned + (c.Station ? 1 : 0));
        EXPECT_EQ(Ship().StationPresent, c.Present || c.Station || c.Mega);
        if (Game.CurrentStation)
            Game.CurrentStation->Kill();
        if (Game.CurrentMegaStation)
            Game.CurrentMegaStation->Kill();
    }
}

// Played frame by frame the window is hit on exactly one frame, and the arrival happens inside the
// ship's move: the station is there when the engine's pass that crossed 30 returns.
TEST_F(StageProgressTest, PlayedTheStationArrivesOnTheFrameTheDistanceReachesIt) {
    Ship().Distance = 29.975;
    int arrivals = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        const TStation* before = Game.CurrentStation;
        Step();
        if (Game.CurrentStation != before) {
            ++arrivals;
            EXPECT_EQ(frame, 3) << "distance " << Ship().Distance;
            EXPECT_GE(Ship().Distance, 30.0);
        }
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Ship().NextStationAt, 60);
}

// The stage's end is a window of ten frames from its length plus 10, and only play ends it: a game
// over opened earlier in the same frame stays.
TEST_F(StageProgressTest, TheStageEndsInItsWindowAndOnlyFromPlay) {
    struct TCase {
        const char* Name;
        double PastEnd;
        TGameState Before, After;
    };
    const TCase cases[] = {
        {"just short", -0.001, TGameState::Play, TGameState::Play},
        {"at the end", 0.0, TGameState::Play, TGameState::StageComplete},
        {"last frame of the window", 0.1, TGameState::Play, TGameState::StageComplete},
        {"past the window", 0.1001, TGameState::Play, TGameState::Play},
        {"game over first", 0.0, TGameState::GameOver, TGameState::GameOver},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.GameState = c.Before;
        Ship().StationLimit = 0;
        Ship().ScrollSpeed = 1.0;
        Ship().Distance = Ship().StageLength + 10 + c.PastEnd;
        Progress().ShipAdvanced(Ship());
        EXPECT_EQ(Game.GameState, c.After);
        if (c.After == TGameState::StageComplete) {
            // The stage's close is entered: the message is there and the keys are let go.
            ASSERT_NE(m_run->Form().MenuScreen, nullptr);
            EXPECT_EQ(m_run->Form().MenuScreen->Name(), "levelcompl");
            m_run->Form().LeaveState(TGameState::StageComplete);
        }
    }
}

// A destroyed ship costs one life; the last one opens game over at once, with its name entry.
TEST_F(StageProgressTest, ADestroyedShipCostsALifeAndTheLastOneEndsTheGame) {
    struct TCase {
        int Lives;
        TGameState State;
    };
    for (const TCase c :
         {TCase{3, TGameState::Play}, TCase{2, TGameState::Play}, TCase{1, TGameState::GameOver}}) {
        SCOPED_TRACE(c.Lives);
        Game.Lives = c.Lives;
        Game.NameEntryActive = false;
        Game.StateTicks = 5;
        Progress().ShipDestroyed();
        EXPECT_EQ(Game.Lives, c.Lives - 1);
        EXPECT_EQ(Game.GameState, c.State);
        EXPECT_EQ(Game.NameEntryActive, c.State == TGameState::GameOver);
        if (c.State == TGameState::GameOver) {
            EXPECT_FALSE(Ship().Collidable);
            ASSERT_NE(m_run->Form().MenuScreen, nullptr);
            EXPECT_EQ(m_run->Form().MenuScreen->Name(), "yourscoreis");
        }
    }
}

}  // namespace

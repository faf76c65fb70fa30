/*
 * Checks the stage parameters that SetupStage writes into the game, the form and the running ship,
 * for the first twenty stages and beyond. A PlayFixture runs a new game whose play entry has
 * already set up stage 1. SetUpStage sets Game.Stage and calls SetupStage, as the next play entry
 * would. The tests always go up one stage at a time from stage 2, because the table holds stages
 * played in a row. One test reseeds the random generator to count how many draws a setup takes.
 */
#include <gtest/gtest.h>

#include "engine/Core/Random.hpp"
#include "game/PlayFixture.hpp"
#include "game/enemies/StageSetup.hpp"

namespace {

// One stage's parameters. Mega 0 means no mega station; IslandFireMode 0 means drawn at random.
struct TStageRow {
    int Stage;
    // Band1 and Band2 are the form's SeriesBand1 and SeriesBand2. MegaAt is checked against
    // MegaStationAt only when it is non-zero, and MegaStationStage must be true exactly when it is
    // non-zero.
    int Band1, Band2, Meteors, HazardMode, StationLimit, StageLength, MegaAt;
    int LevelRange, ShipTypeRange, FormationRange, IslandFireMode, IslandCannons;
    int StationFire, MegaFire;
};

// Stages 1 .. 20, played one after the other from a new game.
constexpr TStageRow kStages[] = {
    {1, 600, 960, 2, 1, 1, 50, 0, 2, 1, 8, 4, 1, 100, 100},
    {2, 575, 960, 6, 1, 2, 80, 0, 2, 2, 11, 4, 1, 100, 100},
    {3, 525, 960, 12, 1, 3, 140, 120, 3, 2, 11, 4, 1, 100, 100},
    {4, 450, 960, 20, 2, 1, 50, 0, 3, 3, 15, 2, 1, 100, 80},
    {5, 350, 960, 20, 2, 2, 80, 0, 4, 3, 15, 3, 1, 80, 80},
    {6, 325, 960, 20, 2, 3, 140, 120, 4, 3, 20, 4, 2, 80, 80},
    {7, 295, 935, 20, 2, 1, 50, 0, 5, 4, 20, 0, 3, 80, 80},
    {8, 260, 885, 20, 2, 2, 80, 0, 5, 4, 20, 0, 3, 70, 80},
    {9, 220, 810, 20, 2, 3, 140, 120, 5, 4, 20, 0, 3, 70, 70},
    {10, 175, 710, 20, 2, 1, 50, 0, 5, 4, 20, 0, 3, 70, 70},
    {11, 125, 585, 20, 2, 2, 80, 0, 5, 4, 20, 0, 3, 50, 70},
    {12, 105, 565, 20, 2, 3, 140, 120, 5, 4, 20, 0, 3, 50, 50},
    {13, 85, 545, 20, 2, 1, 50, 0, 5, 4, 20, 0, 3, 50, 50},
    {14, 65, 525, 20, 2, 2, 80, 0, 5, 4, 20, 0, 3, 50, 50},
    {15, 45, 505, 20, 2, 3, 140, 120, 5, 4, 20, 0, 3, 50, 50},
    {16, 45, 485, 20, 2, 1, 50, 0, 5, 4, 20, 0, 3, 50, 50},
    {17, 45, 465, 20, 2, 2, 80, 0, 5, 4, 20, 0, 3, 50, 50},
    {18, 45, 445, 20, 2, 3, 140, 120, 5, 4, 20, 0, 3, 50, 50},
    {19, 45, 425, 20, 2, 1, 50, 0, 5, 4, 20, 0, 3, 50, 50},
    {20, 45, 405, 20, 2, 2, 80, 0, 5, 4, 20, 0, 3, 50, 50},
};

class StageSetupTest : public PlayFixture {
protected:
    // Sets up the next stage on the running stage's ship, as the next play entry would.
    void SetUpStage(int stage) {
        // SetupStage takes no stage number, so Game.Stage must be set before it is called.
        Game.Stage = stage;
        SetupStage();
    }
    TForm1& Form() { return m_run->Form(); }
};

TEST_F(StageSetupTest, TwentyStagesInARowFollowTheTable) {
    for (const TStageRow& row : kStages) {
        SCOPED_TRACE("stage " + std::to_string(row.Stage));
        // Stage 1 was set up by the new game's play entry.
        if (row.Stage > 1)
            SetUpStage(row.Stage);
        const TPlayer& ship = Ship();
        EXPECT_EQ(Form().SeriesBand1, row.Band1);
        EXPECT_EQ(Form().SeriesBand2, row.Band2);
        EXPECT_EQ(Game.MeteorCount, row.Meteors);
        EXPECT_EQ(ship.HazardMode, row.HazardMode);
        EXPECT_EQ(ship.StationLimit, row.StationLimit);
        // The station interval and the first station distance are 30 on every stage, whatever the
        // row says.
        EXPECT_EQ(ship.StationInterval, 30);
        EXPECT_EQ(ship.NextStationAt, 30);
        EXPECT_EQ(ship.StageLength, row.StageLength);
        EXPECT_EQ(ship.MegaStationStage, row.MegaAt != 0);
        if (row.MegaAt != 0) {
            EXPECT_EQ(ship.MegaStationAt, row.MegaAt);
        }
        EXPECT_EQ(ship.LevelRange, row.LevelRange);
        EXPECT_EQ(ship.ShipTypeRange, row.ShipTypeRange);
        EXPECT_EQ(ship.FormationRange, row.FormationRange);
        // Stages from 7 on draw the mode, so for those rows only its range 1 .. 4 is checked.
        if (row.IslandFireMode != 0) {
            EXPECT_EQ(ship.IslandFireMode, row.IslandFireMode);
        } else {
            EXPECT_GE(ship.IslandFireMode, 1);
            EXPECT_LE(ship.IslandFireMode, 4);
        }
        EXPECT_EQ(ship.IslandCannons, row.IslandCannons);
        EXPECT_EQ(Form().StationFirePeriod, row.StationFire);
        EXPECT_EQ(Form().MegaStationFirePeriod, row.MegaFire);
        // On every stage the island fire period stays 150, and the comet limit, station count and
        // distance start at 0.
        EXPECT_EQ(Form().IslandFirePeriod, 150);
        EXPECT_EQ(ship.CometLimit, 0);
        EXPECT_EQ(ship.StationsSpawned, 0);
        EXPECT_EQ(ship.Distance, 0);
    }
}

// Band2 falls 20 a stage from stage 16 on and is 405 at stage 20. That makes it 105 at stage 35
// and 85 at stage 36, after which both bands stay put.
TEST_F(StageSetupTest, TheSecondBandReaches85AtStage36AndStaysTheFirstStays45) {
    for (int stage = 2; stage <= 35; ++stage)
        SetUpStage(stage);
    EXPECT_EQ(Form().SeriesBand1, 45);
    EXPECT_EQ(Form().SeriesBand2, 105);
    SetUpStage(36);
    EXPECT_EQ(Form().SeriesBand2, 85);
    for (int stage = 37; stage <= 40; ++stage)
        SetUpStage(stage);
    EXPECT_EQ(Form().SeriesBand1, 45);
    EXPECT_EQ(Form().SeriesBand2, 85);
}

TEST_F(StageSetupTest, EveryStageFromSevenDrawsItsIslandFireModeOnceEarlierStagesDrawNothing) {
    for (int stage = 2; stage <= 12; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Each stage gets its own seed. The first draw after the setup is recorded so that the
        // replay below can show how many draws the setup used.
        RandomSeed(99 + static_cast<uint64_t>(stage));
        SetUpStage(stage);
        const int mode = Ship().IslandFireMode;
        const int next = Random(1000);
        RandomSeed(99 + static_cast<uint64_t>(stage));
        // From stage 7 on the setup takes exactly one Random(4) draw, and the mode is that draw
        // plus 1. Before stage 7 it takes none, so the draw after the setup already matches the
        // replay.
        if (stage >= 7) {
            EXPECT_EQ(mode, Random(4) + 1);
        }
        EXPECT_EQ(next, Random(1000));
    }
}

// The island group, its three cannons, the station count and the distance left over from the stage
// before are all cleared by the setup.
TEST_F(StageSetupTest, EveryStageClosesTheIslandGroupAndItsCannons) {
    Game.Island.Active = true;
    Game.Island.CannonAlive1 = Game.Island.CannonAlive2 = Game.Island.CannonAlive3 = true;
    Ship().StationsSpawned = 2;
    Ship().Distance = 33;
    SetUpStage(5);
    EXPECT_FALSE(Game.Island.Active);
    EXPECT_FALSE(Game.Island.CannonAlive1);
    EXPECT_FALSE(Game.Island.CannonAlive2);
    EXPECT_FALSE(Game.Island.CannonAlive3);
    EXPECT_EQ(Ship().StationsSpawned, 0);
    EXPECT_EQ(Ship().Distance, 0);
}

}  // namespace

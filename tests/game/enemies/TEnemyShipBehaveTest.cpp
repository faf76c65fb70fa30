#include <gtest/gtest.h>

#include "game/enemies/EnemyFixture.hpp"
#include "game/player/TScanArea.hpp"

namespace {

struct TBehaveCase {
    const char* Name;
    int Kind;
    TShipParams Params;  // SpeedX, SpeedY, Range, Depth, Amp, Dir
    double DepthOffset;
    double X0, Y0;  // top-left corner before the first frame
    double ScrollDX;
    int Turn;
    int Phase;  // the random walk's period; large enough that no new turn is drawn
    int Dodge;  // the sensor's alarm before the first frame
    int Frames;
    double X, Y;  // top-left corner after the frames, worked out by hand
};

// Type-0 ships are 64 x 64; the player's ship is 120 wide and stands at X 350 (centre 410).
const TBehaveCase kCases[] = {
    // Four frames of 1.5 down and 0.5 - 2 sideways.
    {"0 descends with drift and the world's shift",
     0,
     {0.5, 1.5, 400, 300, 0, false},
     0,
     100,
     10,
     -2,
     0,
     0,
     0,
     4,
     94,
     16},
    // The phase counts only from the frame that starts below Y 0: sin 0, sin 0, then 2 sin 1 deg.
    {"1 weaves once on screen", 1, {0, 1, 400, 300, 2, true}, 0, 100, -1, 0, 0, 0, 0, 3, 100.0349048, 2},
    // No swerve until Y passes 5; then 3 / pi, then 3 / (pi (0.01^2 + 1)), to the left.
    {"2 swerves below its depth", 2, {0, 1, 400, 5, 3, false}, 0, 100, 4, 0, 0, 0, 0, 3, 98.0902362, 7},
    // t = -1 then -0.99: Y 11 - 4.01 / 3, then + 1 - (0.009801 + 3.96) / 3; 0.2 right each frame.
    {"3 brakes and climbs below its depth",
     3,
     {0, 1, 400, 0, 1, true},
     0,
     100,
     10,
     0,
     0,
     0,
     0,
     2,
     100.4,
     9.3400663},
    // Holds its height while Amp counts 0.5, 1.0, 1.5; past Range 1 it goes down and on at double speed.
    {"4 strafes then goes on down", 4, {0.5, 1, 1, 0, 0, true}, 0, 100, 10, 0, 0, 0, 0, 3, 102, 11},
    // 750.3 is not below 750: no step, turn round; then 0.5 to the left.
    {"4 turns at the right edge", 4, {0.5, 1, 400, 0, 0, true}, 0, 749.8, 10, 0, 0, 0, 0, 2, 749.3, 10},
    // Below Depth + DepthOffset it stops; past X 700 it turns.
    {"5 strafes at its depth", 5, {1, 1, 400, 0, 0, true}, 20, 699.5, 25, 0, 0, 0, 0, 2, 699.5, 25},
    // Shift 2, down 1, 1 sideways, then stopped below its depth; Turn 0 adds Amp each frame.
    {"7 stops and jitters", 7, {1, 1, 400, 0, 0.5, false}, 0, 100, 10, 2, 0, 1000, 0, 2, 106, 11},
    // The player's centre is to the right: 0.5 a frame towards it, stopped at its depth.
    {"8 tracks the player", 8, {0.5, 1, 400, 0, 0, false}, 0, 100, 10, 0, 0, 0, 0, 2, 101, 10},
    // Above the band it only sinks; the walk waits for the band.
    {"9 sinks to its band", 9, {0, 1, 100, 50, 0.5, false}, 0, 100, 10, 0, 0, 1000, 0, 2, 100, 12},
    {"9 walks down in its band", 9, {0, 1, 100, 50, 0.5, false}, 0, 100, 60, 0, 2, 1000, 0, 2, 100, 61},
    {"9 walks up in its band", 9, {0, 1, 100, 50, 0.5, false}, 0, 100, 60, 0, 3, 1000, 0, 2, 100, 59},
    // Strafe 1 a frame plus the sidestep: 1.8, then 1.6.
    {"10 dodges a bullet on its left", 10, {1, 1, 400, 0, 0, true}, 0, 100, 10, 0, 0, 0, 1, 2, 105.4, 10},
    // Beyond X 750 there is no sidestep.
    {"10 does not dodge beyond 750", 10, {1, 1, 400, 0, 0, false}, 0, 755, 10, 0, 0, 0, 1, 1, 754, 10},
    // Amp 1, then 2 > Range 1.5 turns SpeedY round, so the third frame rises.
    {"11 bobs in its band", 11, {0, 1, 1.5, 0, 0, true}, 0, 100, 10, 0, 0, 0, 0, 3, 100, 11},
    // Turn 1 walks 0.5 left, then the sidestep 2.4 - 0.2 to the left.
    {"12 walks and dodges harder", 12, {0, 1, 100, 50, 0.5, false}, 0, 100, 60, 0, 1, 1000, -1, 1, 97.3, 60},
};

}  // namespace

using EnemyShipBehaveTest = EnemyFixture;

TEST_F(EnemyShipBehaveTest, FirstFramesOfEachKindFollowTheirSteps) {
    Ship().SetX(350);
    for (const TBehaveCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        TEnemyShip* ship = MakeShip(c.Kind, c.Params, c.X0, c.Y0, 0, c.DepthOffset);
        ASSERT_EQ(ship->Width(), 64);
        ship->Turn = c.Turn;
        ship->Phase = c.Phase;
        if (ship->ScanArea)
            ship->ScanArea->Dodge = c.Dodge;
        Ship().ScrollDX = c.ScrollDX;
        for (int frame = 0; frame < c.Frames; ++frame)
            ship->Behave();
        EXPECT_NEAR(ship->X(), c.X, 1e-3);
        EXPECT_NEAR(ship->Y(), c.Y, 1e-3);
        ship->Kill();
    }
}

TEST_F(EnemyShipBehaveTest, StoppingKindsDropTheirSpeedAndBobbingKindsTurnIt) {
    TEnemyShip* five = MakeShip(5, {1, 1, 400, 0, 0, true}, 300, 25, 0, 20);
    five->Behave();
    EXPECT_EQ(five->SpeedY, 0);
    EXPECT_TRUE(five->Started);
    EXPECT_EQ(five->Amp, 1);

    TEnemyShip* eleven = MakeShip(11, {0, 1, 1.5, 0, 0, true}, 100, 10);
    eleven->Behave();
    eleven->Behave();
    EXPECT_EQ(eleven->SpeedY, -1);
    eleven->Behave();
    eleven->Behave();
    // Amp back to 0 is not below 0; one more rise takes it to -1 and turns the ship down again.
    EXPECT_EQ(eleven->Amp, 0);
    eleven->Behave();
    EXPECT_EQ(eleven->SpeedY, 1);
}

TEST_F(EnemyShipBehaveTest, TheSensorFollowsTheShipAndTheSidestepDiesOutInTenFrames) {
    TEnemyShip* ship = MakeShip(10, {0, 1, 400, 0, 0, true}, 300, 10);
    ASSERT_NE(ship->ScanArea, nullptr);
    TScanArea& sensor = *ship->ScanArea;
    ship->Behave();
    // Centred on the corner the ship had when the frame began: 300 + 32 - 80, 10 + 32 - 120.
    EXPECT_EQ(sensor.X(), 252);
    EXPECT_EQ(sensor.Y(), -78);

    sensor.Dodge = -1;
    const double start = ship->X();
    for (int frame = 0; frame < 12; ++frame)
        ship->Behave();
    // 1.8 + 1.6 + ... + 0.2 to the right of the bullet's side: 9 pixels to the left.
    EXPECT_NEAR(ship->X(), start - 9, 1e-3);
    EXPECT_EQ(ship->DodgeSpeed, 0);
    EXPECT_EQ(sensor.Dodge, 0);
}

TEST_F(EnemyShipBehaveTest, KindSixTurnsIntoAKindOneToFiveKeepingItsSlotsDir) {
    for (bool dir : {true, false}) {
        SCOPED_TRACE(dir);
        Form().ShipParams[0].Dir = dir;
        Series().ShipCount = 1;
        TEnemySeries::TKindList kinds{};
        Series().FillShipParams(6, 300, kinds);
        EXPECT_EQ(kinds[0], 6);
        EXPECT_EQ(Form().ShipParams[0].Dir, dir);
        auto* ship = new TEnemyShip(Engine(), 300, 0, 0, 0, 6, 0, 0);
        EXPECT_EQ(ship->Dir, dir);
        const double depth = ship->Depth;
        int frames = 0;
        while (ship->Movement == 6 && frames < 2000) {
            ship->Behave();
            ++frames;
        }
        EXPECT_GE(ship->Movement, 1);
        EXPECT_LE(ship->Movement, 5);
        EXPECT_GT(ship->Y(), depth);
        EXPECT_LE(ship->Y() - ship->SpeedY, depth);
        if (ship->Movement < 4) {
            EXPECT_GE(ship->Amp, 0);
            EXPECT_LE(ship->Amp, 1.9);
        } else {
            EXPECT_GE(ship->Amp, 200);
            EXPECT_LE(ship->Amp, 399);
        }
        EXPECT_EQ(ship->Dir, dir);
        ship->Kill();
        Series().ShipCount = 0;
    }
}

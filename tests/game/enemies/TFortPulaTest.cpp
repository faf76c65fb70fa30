/*
 * Checks an enemy bullet: its flight, its clipping to the play area, the heavy shell's blinking,
 * and the damage it does. Each Move(1) is one frame. It moves the bullet 4 pixels along its
 * heading, plus ScrollSpeed downwards and ScrollDX sideways, and kills it once it is outside -10
 * .. 800 by -10 .. 600. OnCollision with the player's ship takes health by bullet type unless the
 * player blinks, and a bullet that meets the shield dies.
 */
#include <gtest/gtest.h>

#include "game/PlayFixture.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/player/TPlayerShield.hpp"

using FortPulaTest = PlayFixture;

TEST_F(FortPulaTest, ABulletFliesAlongItsHeadingFallsWithTheGroundAndShiftsWithTheWorld) {
    auto* down = new TFortPula(Engine(), 100, 100, -90, 2, 0);
    EXPECT_EQ(down->Name(), "fortpula");
    // Heading -90, straight down, shows as picture angle 180.
    EXPECT_EQ(down->Angle, 180);
    EXPECT_EQ(down->Z(), 120);
    auto* slanted = new TFortPula(Engine(), 100, 100, -60, 2, 1);
    Ship().ScrollSpeed = 0.5;
    Ship().ScrollDX = 2;
    down->Move(1);
    slanted->Move(1);
    // 4 pixels a frame along the heading, plus the scroll.
    EXPECT_NEAR(down->Y(), 104.5, 1e-4);
    EXPECT_NEAR(down->X(), 102, 1e-4);
    // Heading -60 moves 4 sin 60 = 3.464 down and 4 cos 60 = 2 to the right; ScrollDX adds another
    // 2.
    EXPECT_NEAR(slanted->Y(), 100 + 4 * 0.8660254 + 0.5, 1e-4);
    EXPECT_NEAR(slanted->X(), 100 + 2 + 2, 1e-4);
}

TEST_F(FortPulaTest, BulletsDieOutsideTheArea) {
    struct TCase {
        double X, Y;
        bool Dies;
    };
    // After one frame straight down (4 + 1): the area is -10 .. 800 by -10 .. 600.
    const TCase cases[] = {{-10, 300, false}, {-11, 300, true}, {800, 300, false}, {801, 300, true},
                           {400, 595, false}, {400, 596, true}, {400, -15, false}, {400, -16, true}};
    // With no sideways shift and a scroll of 1, every bullet moves exactly 5 down.
    Ship().ScrollDX = 0;
    Ship().ScrollSpeed = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        // One frame takes -16 to -11, which still lies inside the top edge of -10, while 596 goes
        // to 601, past the bottom edge of 600.
        auto* bullet = new TFortPula(Engine(), c.X, c.Y, -90, 2, 0);
        bullet->Move(1);
        EXPECT_EQ(bullet->Dead(), c.Dies);
        bullet->Kill();
    }
}

TEST_F(FortPulaTest, TheHeavyShellBlinksEveryTenFrames) {
    auto* shell = new TFortPula(Engine(), 400, 0, -90, 0, 2);
    for (int frame = 1; frame <= 30; ++frame) {
        shell->Move(1);
        // Frames 1 .. 9 show picture 0, 10 .. 19 show 1, 20 .. 29 show 0, and frame 30 shows 1
        // again.
        ASSERT_EQ(shell->Frame(), (frame / 10) % 2) << frame;
    }
}

TEST_F(FortPulaTest, BulletsHurtThePlayerByTypeUnlessItBlinks) {
    struct TCase {
        int Type;
        bool Blinking;
        int Health;
    };
    // Types 0, 1 and 2 take 5, 7 and 12 health. A blinking player loses none, and the bullet flies
    // on.
    const TCase cases[] = {{0, false, 95}, {1, false, 93}, {2, false, 88}, {2, true, 100}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        Ship().Health = 100;
        Game.Blinking = c.Blinking;
        TFortPula bullet(Engine(), 0, 0, -90, 2, c.Type);
        bullet.OnCollision(Ship(), 3, 4);
        EXPECT_EQ(Ship().Health, c.Health);
        EXPECT_EQ(bullet.Dead(), !c.Blinking);
    }
    Game.Blinking = false;
    TFortPula stopped(Engine(), 0, 0, -90, 2, 0);
    // A bullet that hits the shield dies; the player's health is not checked here.
    stopped.OnCollision(*Ship().Shield, 0, 0);
    EXPECT_TRUE(stopped.Dead());
}

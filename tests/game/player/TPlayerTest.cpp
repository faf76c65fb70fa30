#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TMore.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TShleif.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameImage.hpp"
#include "platform/headless/THeadlessApplication.hpp"

namespace {

int BarLength() {
    return GameImage("blood")->TileWidth();
}

}  // namespace

using ShipTest = PlayFixture;

TEST_F(ShipTest, ANewStagesShipHasFullHealthTheBasicGunAndThreeLives) {
    EXPECT_EQ(Game.GameState, TGameState::Play);
    EXPECT_EQ(Ship().Health, 100);
    EXPECT_EQ(BarLength(), 103);
    EXPECT_EQ(Ship().Frame(), 0);
    EXPECT_EQ(Game.WeaponLevel, -1);
    EXPECT_EQ(Game.Lives, 3);
    EXPECT_EQ(Ship().TravelX, 0);
    EXPECT_EQ(Ship().ScrollSpeed, 1.0);
    EXPECT_EQ(Ship().Width(), 120);
    EXPECT_EQ(Ship().Height(), 100);
    EXPECT_TRUE(Ship().Collidable);
    EXPECT_FALSE(Ship().Shield->Collidable);
    EXPECT_FALSE(Ship().Shield->Visible);
    EXPECT_TRUE(Game.HealthBar->Visible);
    // The bar comes before its frame among the Z 510 sprites, so the frame is drawn over it.
    const auto& list = Engine().SpriteList();
    auto bar = std::find(list.begin(), list.end(), Game.HealthBar);
    ASSERT_NE(bar + 1, list.end());
    EXPECT_EQ(*(bar + 1), Game.HealthBar->Back);
}

TEST_F(ShipTest, HoldingRightShiftsTheWorldFor101FramesThenMovesTheShip) {
    TMore* nearLayer = SpritesOf<TMore>().back();
    ASSERT_EQ(nearLayer->Kind, 2);
    const float layerX = nearLayer->X();
    m_run->App().PostKeyDown(VK::Right);
    for (int frame = 1; frame <= 101; ++frame) {
        Step();
        ASSERT_EQ(Ship().X(), 350) << "frame " << frame;
        ASSERT_EQ(Ship().ScrollDX, -2) << "frame " << frame;
        ASSERT_EQ(Ship().TravelX, 2 * frame);
        ASSERT_EQ(nearLayer->X(), layerX - 2 * frame);
    }
    Step();
    EXPECT_EQ(Ship().X(), 352);
    EXPECT_EQ(Ship().ScrollDX, 0);
    EXPECT_EQ(Ship().TravelX, 204);
    EXPECT_EQ(nearLayer->X(), layerX - 202);
}

TEST_F(ShipTest, LeftShiftsTheWorldFor100FramesTheDeadZoneIsOpenOnTheLeft) {
    m_run->App().PostKeyDown(VK::Left);
    Step(100);
    EXPECT_EQ(Ship().X(), 350);
    EXPECT_EQ(Ship().ScrollDX, 2);
    EXPECT_EQ(Ship().TravelX, -200);
    Step();
    EXPECT_EQ(Ship().X(), 348);
    EXPECT_EQ(Ship().ScrollDX, 0);
}

TEST_F(ShipTest, AReleasedDirectionKeyStopsTheWorldShiftInEveryFrameWithoutADirectionHeld) {
    m_run->App().PostKeyDown('D');
    Step(10);
    EXPECT_EQ(Ship().ScrollDX, -2);
    m_run->App().PostKeyUp('D');
    Step();
    EXPECT_EQ(Ship().ScrollDX, 0);
    EXPECT_EQ(Ship().TravelX, 20);
    // The released key's entry stays set; holding the other direction shifts the world again.
    EXPECT_TRUE(Game.KeyPressed['D']);
    m_run->App().PostKeyDown(VK::Left);
    Step();
    EXPECT_EQ(Ship().ScrollDX, 2);
}

struct KeyCase {
    const char* Name;
    int Key;
    double DX;  // expected change of TravelX per frame
    double DY;  // expected change of Y over the first frame (drift included)
};

class ShipKeyTest : public PlayFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ShipKeyTest, ArrowsAndLettersSteerTheShip) {
    const KeyCase& c = GetParam();
    const float y = Ship().Y();
    m_run->App().PostKeyDown(c.Key);
    Step();
    EXPECT_EQ(Ship().TravelX, c.DX);
    EXPECT_FLOAT_EQ(Ship().Y(), static_cast<float>(y + c.DY));
}

INSTANTIATE_TEST_SUITE_P(Keys, ShipKeyTest,
                         ::testing::Values(KeyCase{"Right", VK::Right, 2, 0.07}, KeyCase{"D", 'D', 2, 0.07},
                                           KeyCase{"Left", VK::Left, -2, 0.07}, KeyCase{"A", 'A', -2, 0.07},
                                           KeyCase{"Up", VK::Up, 0, -0.93}, KeyCase{"W", 'W', 0, -0.93},
                                           KeyCase{"Down", VK::Down, 0, 1.07}, KeyCase{"S", 'S', 0, 1.07},
                                           // Numpad 4 has the code of a lower-case 'd': not a ship key.
                                           KeyCase{"Numpad4", VK::Numpad0 + 4, 0, 0.07}),
                         [](const auto& test) { return std::string(test.param.Name); });

struct EdgeCase {
    const char* Name;
    int Key;
    int Frames;
    float MinX, MaxX, MinY, MaxY;  // where the ship ends up, inclusive
};

class ShipEdgeTest : public PlayFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ShipEdgeTest, TheShipStaysOnTheScreenAndAboveThe570Line) {
    const EdgeCase& c = GetParam();
    if (c.Key != 0)
        m_run->App().PostKeyDown(c.Key);
    float lastY = Ship().Y();
    for (int frame = 1; frame <= c.Frames; ++frame) {
        Step();
        ASSERT_GE(Ship().X(), 0);
        ASSERT_LE(Ship().X() + Ship().Width(), 800);
        // Without a vertical key the ship only ever sinks, by 0.07 a frame while above the line.
        if (c.Key != VK::Up && c.Key != VK::Down) {
            const float expected = lastY + Ship().Height() < 570 ? static_cast<float>(lastY + 0.07) : lastY;
            ASSERT_EQ(Ship().Y(), expected) << "frame " << frame;
        }
        lastY = Ship().Y();
    }
    EXPECT_GE(Ship().X(), c.MinX);
    EXPECT_LE(Ship().X(), c.MaxX);
    EXPECT_GE(Ship().Y(), c.MinY);
    EXPECT_LE(Ship().Y(), c.MaxY);
}

INSTANTIATE_TEST_SUITE_P(Edges, ShipEdgeTest,
                         ::testing::Values(
                             // 101 frames of world shift, then 165 steps of 2 to X + 120 = 800.
                             EdgeCase{"Right", VK::Right, 400, 680, 680, 0, 600},
                             // 100 frames of world shift, then 175 steps of 2 to X = 0.
                             EdgeCase{"Left", VK::Left, 400, 0, 0, 0, 600},
                             // Up by 1 and down by the drift of 0.07: it hovers just at the top edge.
                             EdgeCase{"Up", VK::Up, 500, 350, 350, -1, 0.07f},
                             // Down by 1.07 until the bottom edge reaches the 570 line.
                             EdgeCase{"Down", VK::Down, 300, 350, 350, 470, 471.07f},
                             // Without input it sinks by 0.07 a frame from 346 and stops at the line.
                             EdgeCase{"Sinks", 0, 1900, 350, 350, 470, 470.07f}),
                         [](const auto& test) { return std::string(test.param.Name); });

struct DamageCase {
    const char* Name;
    int StartHealth;
    int Damage;
    int Heal;  // healed after the damage
    int Health, Bar, Frame, Lives;
};

class ShipDamageTest : public PlayFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ShipDamageTest, HealthSetsTheBarAndTheDamageFrame) {
    const DamageCase& c = GetParam();
    Ship().Health = c.StartHealth;
    if (c.Damage > 0)
        Ship().TakeDamage(c.Damage);
    if (c.Heal > 0)
        Ship().Heal(c.Heal);
    EXPECT_EQ(Ship().Health, c.Health);
    EXPECT_EQ(BarLength(), c.Bar);
    EXPECT_EQ(Ship().Frame(), c.Frame);
    EXPECT_EQ(Game.Lives, c.Lives);
}

INSTANTIATE_TEST_SUITE_P(
    Health, ShipDamageTest,
    ::testing::Values(
        // 51.5 rounds to 52.
        DamageCase{"Half", 100, 50, 0, 50, 52, 2, 3}, DamageCase{"Scratch", 100, 1, 0, 99, 102, 0, 3},
        DamageCase{"Frame1At79", 100, 21, 0, 79, 81, 1, 3},
        DamageCase{"Frame4At19", 100, 81, 0, 19, 20, 4, 3}, DamageCase{"LastPoint", 20, 19, 0, 1, 1, 4, 3},
        DamageCase{"ExactlyAllIsALife", 30, 30, 0, 100, 103, 0, 2},
        DamageCase{"Overkill", 10, 99, 0, 100, 103, 0, 2}, DamageCase{"Heal", 100, 50, 30, 80, 82, 0, 3},
        DamageCase{"HealCapsAt100", 100, 10, 30, 100, 103, 0, 3}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(ShipTest, LosingALifePutsTheShipBackInTheMiddleBlinkingFor299Frames) {
    // Fly right past the dead zone first, so that the ship is off the middle.
    m_run->App().PostKeyDown(VK::Right);
    Step(111);
    m_run->App().PostKeyUp(VK::Right);
    Step();
    ASSERT_EQ(Ship().X(), 370);
    ASSERT_EQ(Ship().TravelX, 222);
    Ship().Health = 30;
    Ship().TakeDamage(30);
    EXPECT_EQ(Game.Lives, 2);
    EXPECT_EQ(Ship().Health, 100);
    EXPECT_EQ(Ship().X(), 350);
    EXPECT_EQ(Ship().Y(), 380);
    EXPECT_EQ(Ship().TravelX, 202);
    EXPECT_EQ(BarLength(), 103);
    EXPECT_TRUE(Game.Blinking);
    for (int frame = 1; frame <= 299; ++frame) {
        Step();
        const bool blinking = frame < 299;
        ASSERT_EQ(Game.Blinking, blinking) << "frame " << frame;
        // Hidden from the 15th frame for 15 frames, shown for 15, and so on; shown at the end.
        const bool visible = !blinking || (frame / 15) % 2 == 0;
        ASSERT_EQ(Ship().Visible, visible) << "frame " << frame;
        ASSERT_EQ(Ship().Gun->Visible, visible) << "frame " << frame;
    }
    EXPECT_EQ(Game.GameState, TGameState::Play);
}

TEST_F(ShipTest, StageProgressIsAHundredthOfTheScrollPerFrame) {
    Step(600);
    EXPECT_NEAR(Ship().Distance, 6.0, 1e-9);
    EXPECT_EQ(Ship().ScrollSpeed, 1.0);
}

struct ShieldCase {
    const char* Name;
    double Time;  // before the frame's countdown of 0.1
    bool Visible;
    bool ShieldOn;
};

class ShieldCountdownTest : public PlayFixture, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldCountdownTest, TheShieldBlinksOutInItsLastTenUnits) {
    const ShieldCase& c = GetParam();
    Game.ShieldOn = true;
    Game.ShieldTime = c.Time;
    Ship().Collidable = false;
    Ship().Shield->Collidable = true;
    Ship().Shield->Visible = true;
    Step();
    EXPECT_EQ(Ship().Shield->Visible, c.Visible);
    EXPECT_EQ(Game.ShieldOn, c.ShieldOn);
    EXPECT_EQ(Ship().Collidable, !c.ShieldOn);
    EXPECT_EQ(Ship().Shield->Collidable, c.ShieldOn);
    if (!c.ShieldOn) {
        EXPECT_EQ(Game.ShieldTime, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shield, ShieldCountdownTest,
    ::testing::Values(ShieldCase{"Full", 100, true, true}, ShieldCase{"At10", 10.15, true, true},
                      ShieldCase{"At9", 9.1, false, true}, ShieldCase{"At7", 7.1, true, true},
                      ShieldCase{"At5", 5.1, false, true}, ShieldCase{"At3", 3.1, true, true},
                      // The last two units leave it as it was.
                      ShieldCase{"At1", 1.1, true, true}, ShieldCase{"Over", 0.05, false, false}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(ShipTest, ATimedWeaponFallsBackToTheBasicGunWhenItsTimeIsDownTo10) {
    Game.WeaponLevel = 1;
    Ship().WeaponTime = 80;
    Ship().Gun->SetFrame(2);
    // 80 less 700 tenths is a hair above 10 in binary arithmetic, so the 701st countdown ends it.
    Step(700);
    EXPECT_EQ(Game.WeaponLevel, 1);
    EXPECT_EQ(Ship().Gun->Frame(), 2);
    Step();
    EXPECT_EQ(Game.WeaponLevel, -1);
    EXPECT_EQ(Ship().Gun->Frame(), 0);
}

TEST_F(ShipTest, TheGunAndTheTrailFollowTheShip) {
    m_run->App().PostKeyDown(VK::Right);
    Step(150);
    EXPECT_EQ(Ship().Gun->X(), Ship().X() - 2);
    EXPECT_EQ(Ship().Gun->Y(), Ship().Y());
    // The trail moves before the ship in the pass (Z 50 before 100): it hangs under the ship as the
    // control step left it, before the ship's own move sank it by 0.07.
    const TShleif* trail = Ship().Trail;
    EXPECT_EQ(trail->X(), Ship().X() + 60 - 16);
    EXPECT_FLOAT_EQ(trail->Y(), Ship().Y() - 0.07f + 100 - 10);
}

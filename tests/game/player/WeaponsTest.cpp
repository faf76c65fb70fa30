/*
 * Checks the player's weapons and small sprites: which bullets each weapon level fires and how
 * often, the fire keys, bullet flight and death, muzzle flashes, the shield's animation and the
 * scan area's dodge side. The weapon test holds fire and compares, frame by frame, the set of new
 * bullets against the case's cycle of expected shots. The other tests mostly build a sprite
 * directly and move it by hand, reading positions and frames after each move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Core/VirtualKeys.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TScanArea.hpp"
#include "game/player/TShootFire.hpp"
#include "platform/headless/THeadlessApplication.hpp"

namespace {

// One bullet of a shot, rounded to whole pixels; the ordering lets shots be kept in a std::set, so
// a frame's bullets compare regardless of the order they were made in.
struct Shot {
    int DX, DY, Kind;
    bool operator<(const Shot& o) const { return std::tie(DX, DY, Kind) < std::tie(o.DX, o.DY, o.Kind); }
    bool operator==(const Shot& o) const { return DX == o.DX && DY == o.DY && Kind == o.Kind; }
};

struct WeaponCase {
    const char* Name;
    int WeaponLevel;
    // Frames between two shots while fire stays held.
    int Period;
    // The bullets of successive shots, repeating; offsets from the ship's top-left corner.
    std::vector<std::set<Shot>> Shots;
    // New muzzle flashes each shot adds; zero for the levels that show none.
    int FlashesPerShot;
};

}  // namespace

using PlayerSpritesTest = PlayFixture;

class WeaponTest : public PlayFixture, public ::testing::WithParamInterface<WeaponCase> {};

// Fire held from the first frame: the first shot is immediate (a stage starts with the cooldown at
// 300), then one every period, with the weapon's bullets at its muzzles.
TEST_P(WeaponTest, FireHeldShootsEveryPeriodFromTheFirstFrame) {
    const WeaponCase& c = GetParam();
    Game.WeaponLevel = c.WeaponLevel;
    // Keeps a timed level in force over the at most 61 frames stepped here.
    Ship().WeaponTime = 80;
    m_run->App().PostKeyDown(VK::Space);
    // Every sprite in the engine after the previous frame, killed ones included: a bullet not among
    // them is new (an address is reused only after its sprite has left the list).
    std::set<const TSprite*> before(Engine().SpriteList().begin(), Engine().SpriteList().end());
    std::vector<int> shotFrames;
    int flashes = 0;
    // Running 3 * Period + 1 frames leaves room for exactly four shots, at frames 1, 1 + P, 1 + 2P
    // and 1 + 3P.
    for (int frame = 1; frame <= 3 * c.Period + 1; ++frame) {
        // Taken before the step because the ship drifts down during it; rounding the offsets
        // absorbs that fraction.
        const float shipX = Ship().X(), shipY = Ship().Y();
        const int flashesBefore = static_cast<int>(SpritesOf<TShootFire>().size());
        Step();
        std::set<Shot> shot;
        for (TPlayerPula* bullet : SpritesOf<TPlayerPula>()) {
            if (before.count(bullet))
                continue;
            // Made by this frame's control step, then moved once by the engine.
            shot.insert({static_cast<int>(std::lround(bullet->X() - shipX)),
                         static_cast<int>(std::lround(bullet->Y() + bullet->Speed - shipY)), bullet->Kind});
        }
        // Rebuilt from the whole list after each frame, so next frame's bullets are judged against
        // everything alive now.
        before = std::set<const TSprite*>(Engine().SpriteList().begin(), Engine().SpriteList().end());
        if (shot.empty())
            continue;
        const size_t n = shotFrames.size();
        shotFrames.push_back(frame);
        // Shot n is matched against entry n modulo the cycle length; for Basic, odd shots come
        // from offset 10 and even shots from offset 100.
        EXPECT_EQ(shot, c.Shots[n % c.Shots.size()]) << "shot " << n + 1;
        // Flashes are counted only on frames that shot, as the growth of the flash list over that
        // frame.
        flashes += static_cast<int>(SpritesOf<TShootFire>().size()) - flashesBefore;
    }
    EXPECT_EQ(shotFrames, (std::vector<int>{1, 1 + c.Period, 1 + 2 * c.Period, 1 + 3 * c.Period}));
    EXPECT_EQ(flashes, 4 * c.FlashesPerShot);
}

// Basic alternates its two muzzles; Double fires both at once with a flash at each; Heavy and
// Rapid show no flash.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponTest,
                         ::testing::Values(WeaponCase{"Basic", -1, 20, {{{10, 20, 1}}, {{100, 20, 1}}}, 1},
                                           WeaponCase{"Double", 0, 20, {{{10, 20, 1}, {100, 20, 1}}}, 2},
                                           WeaponCase{"Heavy", 1, 12, {{{47, 50, 3}}}, 0},
                                           WeaponCase{"Rapid", 2, 12, {{{40, -10, 2}}, {{76, -10, 2}}}, 0}),
                         [](const auto& test) { return std::string(test.param.Name); });

struct FireKeyCase {
    const char* Name;
    int Key;
};

class FireKeyTest : public PlayFixture, public ::testing::WithParamInterface<FireKeyCase> {};

TEST_P(FireKeyTest, SpaceCtrlAndNFire) {
    m_run->App().PostKeyDown(GetParam().Key);
    Step();
    // A single frame is enough for one bullet, since the stage starts with the cooldown already
    // run out.
    EXPECT_EQ(SpritesOf<TPlayerPula>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, FireKeyTest,
                         ::testing::Values(FireKeyCase{"Space", VK::Space}, FireKeyCase{"Ctrl", VK::Control},
                                           FireKeyCase{"N", 'N'}),
                         [](const auto& test) { return std::string(test.param.Name); });

struct BulletCase {
    const char* Name;
    int Kind;
    double Speed;
    // Traced for Basic at speed 10: move 31 leaves Y at -10, still alive, and move 32 reaches -20
    // and kills it; Rapid dies at move 21 (Y -15), Heavy at move 45 (Y -15).
    int KilledOnMove;  // from Y 300; it dies above Y -10
};

class BulletTest : public PlayFixture, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(BulletTest, ABulletFliesUpAtItsSpeedAndDiesAboveTheTop) {
    const BulletCase& c = GetParam();
    auto* bullet = new TPlayerPula(Engine(), 400, 300, c.Kind, 0);
    EXPECT_EQ(bullet->Speed, c.Speed);
    EXPECT_EQ(bullet->Name(), "playerpula");
    EXPECT_EQ(bullet->Z(), 120);
    for (int move = 1; move < c.KilledOnMove; ++move) {
        bullet->Move(1);
        ASSERT_FALSE(bullet->Dead()) << "move " << move;
        ASSERT_FLOAT_EQ(bullet->Y(), static_cast<float>(300 - move * c.Speed));
    }
    bullet->Move(1);
    EXPECT_TRUE(bullet->Dead());
    EXPECT_EQ(bullet->X(), 400);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BulletTest,
                         ::testing::Values(BulletCase{"Basic", 1, 10, 32}, BulletCase{"Rapid", 2, 15, 21},
                                           BulletCase{"Heavy", 3, 7, 45}),
                         [](const auto& test) { return std::string(test.param.Name); });

// Kind 3 is the heavy plasma; its frame is 1 for moves 1 to 10, 0 for 11 to 20, and so on.
TEST_F(PlayerSpritesTest, TheHeavyPlasmaFlickersEveryTenMovesAndBulletsShiftWithTheWorld) {
    auto* bullet = new TPlayerPula(Engine(), 400, 500, 3, 0);
    Ship().ScrollDX = -2;
    for (int move = 1; move <= 40; ++move) {
        bullet->Move(1);
        ASSERT_EQ(bullet->Frame(), ((move - 1) / 10) % 2 == 0 ? 1 : 0) << "move " << move;
        // With ScrollDX at -2 every move shifts the bullet 2 left, as it does the rest of the
        // world.
        ASSERT_EQ(bullet->X(), 400 - 2 * move);
    }
}

// A heading of 90 turns the whole speed of 10 into X; Y is compared with a tolerance for the
// trigonometry's rounding.
TEST_F(PlayerSpritesTest, ABulletSlantedByItsHeadingFliesThatWay) {
    auto* bullet = new TPlayerPula(Engine(), 400, 300, 1, 90);
    EXPECT_EQ(bullet->Angle, 90);
    bullet->Move(1);
    EXPECT_FLOAT_EQ(bullet->X(), 410);
    EXPECT_NEAR(bullet->Y(), 300, 1e-4);
}

// The last constructor argument 1 makes the flash follow the ship; with 0 it keeps its own place
// and never ages.
TEST_F(PlayerSpritesTest, AMuzzleFlashFollowsItsMuzzleShowsFourFramesAndDiesOnItsTwentiethMove) {
    auto* left = new TShootFire(Engine(), 0, 0, true, 1);
    auto* right = new TShootFire(Engine(), 0, 0, false, 1);
    auto* still = new TShootFire(Engine(), 7, 8, true, 0);
    for (int move = 1; move < 20; ++move) {
        for (TShootFire* flash : {left, right, still})
            flash->Move(1);
        // Frame is move / 5: moves 1 to 4 show frame 0, and moves 15 to 19 show frame 3.
        ASSERT_EQ(left->Frame(), move / 5) << "move " << move;
        ASSERT_FALSE(left->Dead());
    }
    // The left and right flags pick the muzzle's offset from the ship: 5 for the left, 92 for the
    // right.
    EXPECT_EQ(left->X(), Ship().X() + 5);
    EXPECT_EQ(left->Y(), Ship().Y() + 5);
    EXPECT_EQ(right->X(), Ship().X() + 92);
    left->Move(1);
    EXPECT_TRUE(left->Dead());
    // A flash that does not follow stands still and never ends.
    EXPECT_EQ(still->X(), 7);
    EXPECT_EQ(still->Frame(), 0);
    EXPECT_FALSE(still->Dead());
}

TEST_F(PlayerSpritesTest, TheShieldShowsEachOfItsFiveFramesFor14Frames) {
    TPlayerShield& shield = *Ship().Shield;
    // The shield has moved with every frame of the stage's 750-frame intro already.
    constexpr int kIntroMoves = 750;
    for (int frame = 1; frame <= 80; ++frame) {
        Step();
        const int moves = kIntroMoves + frame;
        // On frame 1, 751 moves give (750 / 14 + 1) % 5 = 54 % 5 = 4.
        ASSERT_EQ(shield.Frame(), ((moves - 1) / 14 + 1) % 5) << "frame " << frame;
    }
    EXPECT_EQ(shield.X(), Ship().X() - 4);
    EXPECT_EQ(shield.Y(), Ship().Y() - 15);
}

struct ScanCase {
    const char* Name;
    float BulletX, BulletY;
    bool PixelTested;
    int Dodge;
};

class ScanAreaTest : public PlayFixture, public ::testing::WithParamInterface<ScanCase> {};

// The area spans 320 .. 480 x 180 .. 420 around its centre (400, 300).
TEST_P(ScanAreaTest, APlayerBulletSeenByPixelsSetsTheDodgeSide) {
    const ScanCase& c = GetParam();
    auto* area = new TScanArea(Engine(), 400, 300, 99);
    ASSERT_EQ(area->X(), 320);
    ASSERT_EQ(area->Y(), 180);
    EXPECT_EQ(area->Alpha(), 0);
    auto* bullet = new TPlayerPula(Engine(), c.BulletX, c.BulletY, 1, 0);
    // With pixel testing off the collision leaves Dodge at 0, as the BoxesOnly case shows.
    bullet->PixelCheck = c.PixelTested;
    area->Collide(*bullet);
    EXPECT_EQ(area->Dodge, c.Dodge);
    // The bullet flies on: a scan area does not stop it.
    EXPECT_FALSE(bullet->Dead());
}

// The centre line counts as the left half, giving 1, like X 330; X 450 gives -1.
INSTANTIATE_TEST_SUITE_P(Sides, ScanAreaTest,
                         ::testing::Values(ScanCase{"LeftHalf", 330, 400, true, 1},
                                           ScanCase{"Centre", 400, 400, true, 1},
                                           ScanCase{"RightHalf", 450, 400, true, -1},
                                           ScanCase{"BoxesOnly", 330, 400, false, 0}),
                         [](const auto& test) { return std::string(test.param.Name); });

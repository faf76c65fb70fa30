/*
 * Tests meteorites made by CreateBomb: how each kind is built from three random draws, how it
 * falls and spins, what each contact does, and when a successor appears. IslandFixture clears
 * stage 1's opening meteorites, and its DrawsAfterSeed predicts the draws CreateBomb will make by
 * reseeding the shared generator afterwards. Sprites stay alive across Step calls, so tests kill
 * leftover bombs, prizes, trails and explosions before counting what one call produced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "IslandFixture.hpp"
#include "game/enemies/BulletTargets.hpp"
#include "game/enemies/MeteoriteFactory.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TFish.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/enemies/TFortRound.hpp"
#include "game/enemies/TIslandBack.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/enemies/TStation.hpp"
#include "game/enemies/TStationPushka.hpp"
#include "game/player/TBombShleif.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TPriz.hpp"

namespace {

using MeteoriteTest = IslandFixture;

// Expected look of one meteorite type: its picture, its trail picture (null when it has none), the
// trail's offset from the meteorite's corner, and its explosion picture.
struct TKind {
    int Type;
    const char* Image;
    const char* Trail;
    float TrailDX;
    float TrailDY;
    const char* Explosion;
};

// Indexed by Type 0 to 2; only type 0 has no trail.
const TKind kKinds[] = {
    {0, "meteorit", nullptr, 0, 0, "exp3"},
    {1, "firemeteorit", "fireshleif", 0, -120, "exp2"},
    {2, "icemeteorit", "iceshleif", 12, -80, "exp1"},
};

TEST_F(MeteoriteTest, EachKindHasItsPictureTrailAndDrawsStartTargetAndFallInThatOrder) {
    for (const TKind& k : kKinds) {
        SCOPED_TRACE(k.Image);
        // Trails from the previous kind are removed so the count below holds only this meteorite's
        // trail.
        for (TBombShleif* old : SpritesOf<TBombShleif>())
            old->Kill();
        // The draws come in the order CreateBomb takes them: x in 2400, target in 700, fall in 10.
        // Each kind gets its own seed, 40 + Type.
        const std::vector<int> d = DrawsAfterSeed(40 + k.Type, {2400, 700, 10});
        TBomb* bomb = CreateBomb(Engine(), -250, k.Type);
        ASSERT_NE(bomb, nullptr);
        // Draws of 1200, 300 and 5 would give x 200, target 350, fall 1.5 and Drift (350 - 200) *
        // 1.5 / 850, about 0.265.
        const double x = d[0] - 1000, target = d[1] + 50, fall = (d[2] + 10) / 10.0;
        EXPECT_EQ(bomb->X(), x);
        EXPECT_EQ(bomb->Y(), -250);
        EXPECT_DOUBLE_EQ(bomb->StartY, -250);
        EXPECT_DOUBLE_EQ(bomb->Fall, fall);
        EXPECT_DOUBLE_EQ(bomb->Drift, (target - x) * fall / 850);
        EXPECT_EQ(bomb->MeteorType, k.Type);
        ASSERT_NE(bomb->Image(), nullptr);
        EXPECT_EQ(bomb->Image()->Name(), k.Image);
        EXPECT_EQ(bomb->Name(), "meteorit");
        EXPECT_EQ(bomb->Z(), 90);
        EXPECT_TRUE(bomb->Collidable);
        EXPECT_EQ(ClassifyBulletTarget(*bomb), TBulletTarget::Meteorite);

        const std::vector<TBombShleif*> trails = SpritesOf<TBombShleif>();
        // A kind without a trail must leave Trail null and make no trail sprite; the trail checks
        // are then skipped.
        if (!k.Trail) {
            EXPECT_EQ(bomb->Trail, nullptr);
            EXPECT_TRUE(trails.empty());
            continue;
        }
        ASSERT_EQ(trails.size(), 1u);
        ASSERT_EQ(bomb->Trail, trails[0]);
        EXPECT_EQ(bomb->Trail->Image()->Name(), k.Trail);
        // The trail leans along the fall path: the negated arctangent of Drift over Fall, in
        // degrees.
        EXPECT_FLOAT_EQ(bomb->Trail->Angle,
                        static_cast<float>(-std::atan(bomb->Drift / bomb->Fall) * 180 / std::numbers::pi));
        // The trail hangs at its offset and follows the meteorite.
        for (int frame = 0; frame < 2; ++frame) {
            // Checked before and after a Move, so the trail must stay at its offset as the
            // meteorite moves.
            EXPECT_FLOAT_EQ(bomb->Trail->X(), bomb->X() + k.TrailDX);
            EXPECT_FLOAT_EQ(bomb->Trail->Y(), bomb->Y() + k.TrailDY);
            bomb->Move(1);
        }
    }
}

// Wherever it starts, a meteorite reaches the bottom edge at its target: from Y = -100 at fall 1.0
// that takes 700 frames.
TEST_F(MeteoriteTest, FromMinus100AtFallOneItReachesTheBottomEdgeAtItsTargetAfter700Frames) {
    // Looks for a seed whose third draw is 0, which makes Fall (0 + 10) / 10 = 1.0.
    uint64_t seed = 1;
    while (DrawsAfterSeed(seed, {2400, 700, 10})[2] != 0)
        ++seed;
    const std::vector<int> d = DrawsAfterSeed(seed, {2400, 700, 10});
    TBomb* bomb = CreateBomb(Engine(), -100, 0);
    ASSERT_DOUBLE_EQ(bomb->Fall, 1.0);
    std::vector<int> tiles;
    // At 1.0 a frame, 700 frames take Y from -100 to 600.
    for (int frame = 1; frame <= 700; ++frame) {
        bomb->Move(1);
        // Records the tile after frames 1, 11 and 21.
        if (frame <= 21 && frame % 10 == 1)
            tiles.push_back(bomb->Frame());
    }
    EXPECT_EQ(bomb->Y(), 600);
    EXPECT_NEAR(bomb->X(), d[1] + 50, 0.05);
    // A tile every 10 frames, round the ten; after tile 9 comes tile 0.
    EXPECT_EQ(tiles, (std::vector<int>{1, 2, 3}));
    // Putting the meteorite on tile 9 with SpinTick 0 makes the next Move wrap it to tile 0.
    bomb->SetFrame(9);
    bomb->SpinTick = 0;
    bomb->Move(1);
    EXPECT_EQ(bomb->Frame(), 0);
    // It tumbles a tenth of a degree a frame, and the world's shift carries it sideways.
    const float angle = bomb->Angle, x = bomb->X();
    // A world shift of -2 should add to the meteorite's own Drift for this frame.
    Ship().ScrollDX = -2;
    bomb->Move(1);
    EXPECT_NEAR(std::fabs(bomb->Angle - angle), 0.1, 1e-4);
    EXPECT_NEAR(bomb->X(), x + bomb->Drift - 2, 1e-3);
}

// What each contact does: an explosion of the meteorite's kind, a successor in the stream, a prize,
// damage to the ship.
TEST_F(MeteoriteTest, EachContactExplodesReplacesDropsAPrizeOrHurtsAsItsKindSays) {
    // The sprite a meteorite is made to touch in each case.
    enum TOther {
        Wall,
        PlayerBullet,
        EnemyBullet,
        Station,
        Plate,
        Player,
        BlinkingPlayer,
        Shield,
        EnemyShip,
        Fish
    };
    // Ends: the meteorite dies. Replaced: the stream sends a successor. Prize: a prize drops.
    // Damage: what the ship's health loses.
    struct TCase {
        const char* Name;
        TOther Other;
        bool Ends;
        bool Explodes;
        bool Replaced;
        bool Prize;
        int Damage;
    };
    const TCase cases[] = {
        {"last wall", Wall, true, false, true, false, 0},
        {"player bullet", PlayerBullet, true, true, true, true, 0},
        {"enemy bullet", EnemyBullet, true, true, true, true, 0},
        {"station", Station, true, true, true, false, 0},
        {"island plate", Plate, true, true, true, false, 0},
        {"ship", Player, true, true, false, true, 10},
        {"blinking ship", BlinkingPlayer, false, false, false, false, 0},
        {"shield", Shield, true, true, false, true, 0},
        {"enemy ship", EnemyShip, true, true, true, false, 0},
        {"fish", Fish, false, false, false, false, 0},
    };
    // HazardMode 1 streams only meteorites, and Distance 0 is below StageLength + 5 = 55, so the
    // stream still sends successors.
    Ship().HazardMode = 1;
    Ship().StageLength = 50;
    Ship().Distance = 0;
    for (const TKind& k : kKinds) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(k.Image) + " meets " + c.Name);
            // Clears out sprites that the previous case killed before the next other sprite is
            // made.
            Step();
            TSprite* other = nullptr;
            switch (c.Other) {
                case Wall:
                    other = Game.LastWall;
                    break;
                case PlayerBullet:
                    other = new TPlayerPula(Engine(), 0, 0, 1, 0);
                    break;
                case EnemyBullet:
                    other = new TFortPula(Engine(), 0, 0, -90, 2, 0);
                    break;
                case Station:
                    other = new TStation(Engine(), 0, 0, 0, 1, 250);
                    break;
                case Plate:
                    other = new TIslandBack(Engine(), 0, 0);
                    break;
                case Player:
                case BlinkingPlayer:
                    other = &Ship();
                    break;
                case Shield:
                    other = Ship().Shield;
                    break;
                case EnemyShip:
                    other = new TEnemyShip(Engine(), 0, 0, 0, 0, 1, 0, 0);
                    break;
                case Fish:
                    other = new TFish(Engine());
                    break;
            }
            // Only the blinking-ship case sets Blinking, so the ship case and every other case run
            // with it off.
            Game.Blinking = c.Other == BlinkingPlayer;
            for (TBomb* old : SpritesOf<TBomb>())
                old->Kill();
            for (TPriz* old : SpritesOf<TPriz>())
                old->Kill();
            for (TExplosion* old : SpritesOf<TExplosion>())
                old->Kill();
            // Removes the leftovers killed above, so the counts below come only from this contact.
            Step();
            // With health reset to 100, the loss equals 100 - Health.
            Ship().Health = 100;

            // Made at -400 and then moved to Y 200, so StartY stays -400 while Y differs; the
            // successor's start height depends on both.
            TBomb* bomb = CreateBomb(Engine(), -400, k.Type);
            bomb->SetX(300);
            bomb->SetY(200);
            bomb->OnCollision(*other, 0, 0);

            EXPECT_EQ(bomb->Dead(), c.Ends);
            if (bomb->Trail) {
                EXPECT_EQ(bomb->Trail->Dead(), c.Ends);
            }
            EXPECT_EQ(Explosions(),
                      c.Explodes ? std::vector<std::string>{k.Explosion} : std::vector<std::string>{});
            const std::vector<TBomb*> bombs = SpritesOf<TBomb>();
            // A meteorite that survives is the one bomb left; one that ends leaves its successor
            // or nothing.
            ASSERT_EQ(bombs.size(), c.Ends ? (c.Replaced ? 1u : 0u) : 1u);
            if (c.Replaced) {
                // The successor starts higher by what this meteorite still had to fall to the
                // wall; a wall at Y 600 would give -400 - 400 = -800.
                EXPECT_DOUBLE_EQ(bombs[0]->StartY, -400 - (Game.LastWall->Y() - 200));
            }
            const std::vector<TPriz*> prizes = SpritesOf<TPriz>();
            ASSERT_EQ(prizes.size(), c.Prize ? 1u : 0u);
            if (c.Prize) {
                // Below the centre's top-left by (15, 10), from the meteorite's centre.
                EXPECT_EQ(prizes[0]->X(), 300 + bomb->Width() / 2 - 15);
                EXPECT_EQ(prizes[0]->Y(), 200 + bomb->Height() / 2 - 10);
            }
            EXPECT_EQ(Ship().Health, 100 - c.Damage);
            // A station brings its cannons and core; they are killed too so that they do not touch
            // later cases.
            if (auto* station = dynamic_cast<TStation*>(other)) {
                for (TStationPushka* cannon : station->Cannons)
                    cannon->Kill();
                station->Core->Kill();
                station->Kill();
            }
        }
    }
    // Leaves the ship out of blinking for whatever runs next.
    Game.Blinking = false;
}

// Shot down once the stream has dried up (StageLength + 5), a meteorite still explodes and drops its
// prize but has no successor; in island stages a successor may be an island.
TEST_F(MeteoriteTest, TheSuccessorComesFromTheStreamWhichEndsWithTheStage) {
    Ship().HazardMode = 1;
    Ship().StageLength = 50;
    // Distance 55 equals StageLength + 5, where the stream has dried up.
    Ship().Distance = 55;
    TBomb* bomb = CreateBomb(Engine(), -300, 1);
    bomb->SetX(300);
    bomb->SetY(100);
    bomb->OnCollision(*new TPlayerPula(Engine(), 0, 0, 1, 0), 0, 0);
    EXPECT_TRUE(bomb->Dead());
    // The killed meteorite drops out of the list and nothing takes its place.
    EXPECT_TRUE(SpritesOf<TBomb>().empty());
    EXPECT_EQ(SpritesOf<TPriz>().size(), 1u);

    // A roll above 100 in 120 builds an island instead, at Y = -300 whatever the slot's height.
    Ship().Distance = 10;
    Ship().HazardMode = 2;
    Ship().IslandCannons = 2;
    Ship().StationPresent = false;
    Game.Island.Active = false;
    uint64_t seed = 1;
    // Looks for a seed whose draw in 120 is above 100, the roll that builds an island.
    while (DrawsAfterSeed(seed, {120})[0] <= 100)
        ++seed;
    TBomb* other = CreateBomb(Engine(), -300, 0);
    other->SetY(100);
    // Reseeded just before the contact so the successor roll gets that draw.
    RandomSeed(seed);
    other->OnCollision(*Game.LastWall, 0, 0);
    EXPECT_TRUE(Game.Island.Active);
    ASSERT_NE(Game.Island.Back, nullptr);
    EXPECT_EQ(Game.Island.Back->Y(), -300);
    // IslandCannons 2 builds cannons 1 and 2 only.
    EXPECT_TRUE(Game.Island.CannonAlive2);
    EXPECT_FALSE(Game.Island.CannonAlive3);
}

// The ship's bullets stop on meteorites; the meteorite makes the explosion, not the bullet.
TEST_F(MeteoriteTest, AShipBulletStopsOnAMeteoriteWithoutAnExplosionOfItsOwn) {
    TBomb* bomb = CreateBomb(Engine(), -400, 0);
    bomb->SetX(300);
    bomb->SetY(200);
    auto* bullet = new TPlayerPula(Engine(), 300, 200, 1, 0);
    // Only the bullet's side of the contact runs here, so any explosion would have had to come
    // from the bullet.
    bullet->OnCollision(*bomb, 0, 0);
    EXPECT_TRUE(bullet->Dead());
    EXPECT_TRUE(Explosions().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "IslandFixture.hpp"
#include "game/enemies/BulletTargets.hpp"
#include "game/enemies/IslandFactory.hpp"
#include "game/enemies/IslandVolley.hpp"
#include "game/enemies/PrizeEnders.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/enemies/TIslandBack.hpp"
#include "game/enemies/TIslandPushka.hpp"
#include "game/enemies/TIslandRound.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPriz.hpp"

namespace {

class IslandTest : public IslandFixture {
protected:
    void Build(int cannons, int fireMode, double x = 200, double y = 100) {
        Ship().IslandFireMode = fireMode;
        Ship().IslandCannons = cannons;
        BuildIsland(Game.Island, cannons, x, y);
    }

    // Top-left corners of the enemy bullets made by one volley.
    std::vector<std::pair<float, float>> Volley() {
        for (TFortPula* old : SpritesOf<TFortPula>())
            old->Kill();
        FireIslandCannons(Game.Island);
        std::vector<std::pair<float, float>> shots;
        for (TFortPula* shot : SpritesOf<TFortPula>())
            shots.emplace_back(shot->X(), shot->Y());
        return shots;
    }

    // Which cannons (by number) a volley fired, told by the muzzle each bullet left.
    std::vector<int> VolleyFrom() {
        std::vector<int> from;
        for (auto [x, y] : Volley()) {
            for (int index = 1; index <= 3; ++index) {
                TIslandPushka* cannon = Game.Island.Cannon(index);
                if (!cannon)
                    continue;
                const double a = cannon->Angle * std::numbers::pi / 180.0;
                if (std::fabs(x - (cannon->X() + 11 + 30 * std::cos(a))) < 0.01 &&
                    std::fabs(y - (cannon->Y() - 5 + 30 * std::sin(a))) < 0.01)
                    from.push_back(index);
            }
        }
        std::sort(from.begin(), from.end());
        return from;
    }

    TPlayerPula* Bullet() { return new TPlayerPula(Engine(), 0, 0, 1, 0); }
};

TEST_F(IslandTest, AnIslandIsAPlateACentreAndItsCannonsLaidOutByTheirNumber) {
    struct TCase {
        int Cannons;
        std::vector<std::pair<double, double>> Offsets;
    };
    const TCase cases[] = {
        {1, {{60, 75}}},
        {2, {{32, 75}, {82, 75}}},
        {3, {{60, 95}, {32, 50}, {82, 50}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Cannons) + " cannons");
        Game.Form1->IslandCannonTurn = 3;
        Game.Island.FireCounter = 99;
        Build(c.Cannons, 4, 210, -300);
        EXPECT_TRUE(Game.Island.Active);
        EXPECT_EQ(Game.Form1->IslandCannonTurn, 1);
        EXPECT_EQ(Game.Island.FireCounter, 0);

        TIslandBack* plate = Game.Island.Back;
        TIslandRound* centre = Game.Island.Centre;
        ASSERT_NE(plate, nullptr);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(plate->X(), 210);
        EXPECT_EQ(plate->Y(), -300);
        EXPECT_EQ(plate->StartY, -300);
        EXPECT_EQ(plate->Z(), 69);
        EXPECT_EQ(plate->Name(), "ostrovbok");
        EXPECT_LT(plate->Frame(), 3);
        EXPECT_FALSE(plate->Crashed);
        EXPECT_EQ(centre->X(), 210);
        EXPECT_EQ(centre->Y(), -300);
        EXPECT_EQ(centre->Z(), 45);
        EXPECT_FALSE(centre->Visible);
        EXPECT_TRUE(plate->Visible);

        for (int index = 1; index <= 3; ++index) {
            const bool made = index <= c.Cannons;
            EXPECT_EQ(Game.Island.CannonAlive(index), made) << "cannon " << index;
            if (!made)
                continue;
            TIslandPushka* cannon = Game.Island.Cannon(index);
            ASSERT_NE(cannon, nullptr);
            EXPECT_EQ(cannon->Index, index);
            EXPECT_EQ(cannon->X(), 210 + c.Offsets[index - 1].first);
            EXPECT_EQ(cannon->Y(), -300 + c.Offsets[index - 1].second);
            EXPECT_EQ(cannon->Z(), 70);
            EXPECT_EQ(cannon->Name(), "islandpushki");
            EXPECT_GE(cannon->Angle, 70);
            EXPECT_LT(cannon->Angle, 110);
            EXPECT_LE(cannon->SweepSpeed, 0.4);
        }
        EXPECT_EQ(SpritesOf<TIslandPushka>().size(), static_cast<size_t>(c.Cannons));
        for (TSprite* s : SpritesOf<TSprite>()) {
            if (dynamic_cast<TIslandBack*>(s) || dynamic_cast<TIslandRound*>(s) ||
                dynamic_cast<TIslandPushka*>(s))
                s->Kill();
        }
        Step();
        Game.Island.Active = false;
    }
}

// Modes 3 and 4 make the cannons sweep; a sweeping cannon turns round at 90 degrees either side of
// straight down and stands still in the frame it turns.
TEST_F(IslandTest, CannonsSweepInModesThreeAndFourAndEveryPartScrollsWithTheGround) {
    for (int mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Game.Island.Active = false;
        Build(1, mode);
        EXPECT_EQ(Game.Island.Cannon1->Sweeping, mode >= 3);
    }
    TIslandPushka* cannon = Game.Island.Cannon1;
    cannon->Angle = 179.5f;
    cannon->SweepSpeed = 0.4;
    cannon->Move(1);
    EXPECT_FLOAT_EQ(cannon->Angle, 179.9f);
    cannon->Move(1);
    EXPECT_FLOAT_EQ(cannon->Angle, 179.9f);
    EXPECT_DOUBLE_EQ(cannon->SweepSpeed, -0.4);
    cannon->Move(1);
    EXPECT_FLOAT_EQ(cannon->Angle, 179.5f);

    // Plate, centre and cannon each fall by two thirds of the scroll and follow the world sideways.
    Ship().ScrollSpeed = 0.75;
    Ship().ScrollDX = 2;
    TSprite* parts[] = {Game.Island.Back, Game.Island.Centre, cannon};
    for (TSprite* part : parts) {
        const float x = part->X(), y = part->Y();
        part->Move(1);
        EXPECT_FLOAT_EQ(part->X(), x + 2);
        EXPECT_FLOAT_EQ(part->Y(), y + 0.5f);
    }
}

TEST_F(IslandTest, ACannonTakesFourPlayerBulletsWhateverTheWeaponAndNothingElse) {
    Build(3, 4);
    TIslandPushka* cannon = Game.Island.Cannon2;
    EXPECT_EQ(ClassifyBulletTarget(*cannon), TBulletTarget::Solid);
    // Enemy bullets, meteorites and the ship leave it alone.
    auto* enemyShot = new TFortPula(Engine(), 0, 0, -90, 2, 0);
    cannon->OnCollision(*enemyShot, 0, 0);
    cannon->OnCollision(Ship(), 0, 0);
    EXPECT_EQ(cannon->Frame(), 0);

    const int score = Game.Score;
    for (int level : {-1, 2, 1}) {
        Game.WeaponLevel = level;
        cannon->OnCollision(*Bullet(), 0, 0);
    }
    EXPECT_EQ(cannon->Frame(), 3);
    EXPECT_FALSE(cannon->Dead());
    EXPECT_TRUE(Game.Island.CannonAlive2);
    EXPECT_EQ(Game.Score, score);

    cannon->OnCollision(*Bullet(), 0, 0);
    EXPECT_TRUE(cannon->Dead());
    EXPECT_FALSE(Game.Island.CannonAlive2);
    EXPECT_TRUE(Game.Island.CannonAlive1);
    EXPECT_TRUE(Game.Island.CannonAlive3);
    EXPECT_EQ(Game.Score, score + 30);

    // The island outlives its cannons and still blocks the next one.
    for (int index : {1, 3}) {
        for (int hit = 0; hit < 4; ++hit)
            Game.Island.Cannon(index)->OnCollision(*Bullet(), 0, 0);
    }
    Step();
    EXPECT_TRUE(SpritesOf<TIslandPushka>().empty());
    EXPECT_TRUE(Game.Island.Active);
    EXPECT_FALSE(Game.Island.Back->Dead());
    // Freed cannons leave no references behind.
    EXPECT_EQ(Game.Island.Cannon1, nullptr);
    EXPECT_EQ(Game.Island.Cannon2, nullptr);
    EXPECT_EQ(Game.Island.Cannon3, nullptr);
}

TEST_F(IslandTest, AVolleyFiresInTurnOrTogetherAndSkipsDestroyedCannons) {
    struct TCase {
        int FireMode;
        int Cannons;
        std::vector<std::vector<int>> Volleys;
    };
    // Cannon 2 is destroyed in every case that has one.
    const TCase cases[] = {
        {1, 3, {{1}, {}, {3}, {1}, {}, {3}}},
        {3, 3, {{1}, {}, {3}, {1}}},
        {3, 2, {{1}, {}, {1}, {}}},
        {1, 1, {{1}, {1}, {1}}},
        {2, 3, {{1, 3}, {1, 3}}},
        {4, 2, {{1}, {1}}},
        {4, 1, {{1}}},
        {0, 3, {{}, {}}},
        {5, 3, {{}, {}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.FireMode) + ", " + std::to_string(c.Cannons) + " cannons");
        Game.Island.Active = false;
        Build(c.Cannons, c.FireMode);
        if (c.Cannons >= 2) {
            for (int hit = 0; hit < 4; ++hit)
                Game.Island.Cannon2->OnCollision(*Bullet(), 0, 0);
        }
        for (const std::vector<int>& expected : c.Volleys)
            EXPECT_EQ(VolleyFrom(), expected);
    }
}

// The bullet leaves the muzzle 30 pixels along the aim, heading down the aim at speed 2.
TEST_F(IslandTest, AShotLeavesTheMuzzleAlongTheAim) {
    Build(3, 2);
    struct TCase {
        float Aim;
        float DX;
        float DY;
    };
    const TCase aims[] = {{90, 11, 25}, {0, 41, -5}, {180, -19, -5}};
    for (const TCase& c : aims) {
        SCOPED_TRACE("aim " + std::to_string(c.Aim));
        TIslandPushka* cannon = Game.Island.Cannon1;
        cannon->Angle = c.Aim;
        for (TFortPula* old : SpritesOf<TFortPula>())
            old->Kill();
        cannon->Fire();
        const std::vector<TFortPula*> shots = SpritesOf<TFortPula>();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_NEAR(shots[0]->X(), cannon->X() + c.DX, 0.001);
        EXPECT_NEAR(shots[0]->Y(), cannon->Y() + c.DY, 0.001);
        EXPECT_DOUBLE_EQ(shots[0]->Heading, -c.Aim);
        EXPECT_DOUBLE_EQ(shots[0]->Velocity, 4);
        EXPECT_EQ(shots[0]->BulletType, 0);
    }
}

TEST_F(IslandTest, TheCentreHurtsTheShipOncePerIslandAndStartsItsBlinking) {
    Build(1, 4, 300, 400);
    TIslandRound* centre = Game.Island.Centre;
    const int health = Ship().Health;

    // A blinking ship passes unharmed and does not use up the island's crash.
    Game.Blinking = true;
    centre->OnCollision(Ship(), 10, 10);
    EXPECT_EQ(Ship().Health, health);
    EXPECT_FALSE(Game.Island.Back->Crashed);

    Game.Blinking = false;
    Ship().BlinkFrames = 120;
    centre->OnCollision(Ship(), 10, 20);
    EXPECT_EQ(Ship().Health, health - 30);
    EXPECT_TRUE(Game.Island.Back->Crashed);
    EXPECT_TRUE(Game.Blinking);
    EXPECT_EQ(Ship().BlinkFrames, 1);
    EXPECT_EQ(Explosions(), std::vector<std::string>{"exploid"});

    // After the blinking, the same island does no harm again.
    Game.Blinking = false;
    centre->OnCollision(Ship(), 10, 20);
    EXPECT_EQ(Ship().Health, health - 30);
    EXPECT_FALSE(Game.Blinking);

    // A new island can hurt again.
    Game.Island.Active = false;
    Build(1, 4, 300, 400);
    Game.Island.Centre->OnCollision(Ship(), 10, 20);
    EXPECT_EQ(Ship().Health, health - 60);
}

TEST_F(IslandTest, AtTheLastWallThePlateHandsItsSlotOnAndTheCentreTakesTheCannonsAlong) {
    Build(3, 1, 100, -300);
    for (int hit = 0; hit < 4; ++hit)
        Game.Island.Cannon3->OnCollision(*Bullet(), 0, 0);
    Step();

    // Bring the island next to the wall and let the frame's collisions find it.
    TIslandBack* plate = Game.Island.Back;
    TIslandRound* centre = Game.Island.Centre;
    Ship().HazardMode = 1;
    Ship().Distance = 0;
    plate->SetY(Game.LastWall->Y() - plate->Height() / 2);
    centre->SetY(plate->Y());
    const float startY = static_cast<float>(plate->StartY);
    const float yAtWall = plate->Y();
    Step();
    ASSERT_TRUE(plate->Dead());
    EXPECT_TRUE(centre->Dead());
    EXPECT_FALSE(Game.Island.Active);
    EXPECT_TRUE(SpritesOf<TIslandPushka>().empty());
    EXPECT_FALSE(Game.Island.CannonAlive1);
    EXPECT_FALSE(Game.Island.CannonAlive2);

    // One successor, at the start height shifted up by what the plate had still to go to the wall.
    const std::vector<TBomb*> bombs = SpritesOf<TBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(bombs[0]->StartY), startY - (Game.LastWall->Y() - yAtWall));

    // The freed island leaves no references behind, and the next island can come.
    Step();
    EXPECT_EQ(Game.Island.Back, nullptr);
    EXPECT_EQ(Game.Island.Centre, nullptr);
    Build(2, 1);
    EXPECT_TRUE(Game.Island.Active);
}

// The plate may reach the wall first and hand its slot to a new island while the old centre is still
// on its way down: the old centre must not take the new island's cannons.
TEST_F(IslandTest, ANewIslandBuiltBeforeTheOldCentreReachesTheWallKeepsItsCannons) {
    Build(3, 1, 100, 700);
    TIslandRound* oldCentre = Game.Island.Centre;
    std::vector<TIslandPushka*> oldCannons = SpritesOf<TIslandPushka>();
    Game.Island.Back->OnCollision(*Game.LastWall, 0, 0);
    EXPECT_FALSE(Game.Island.Active);

    Build(2, 1, 300, -300);
    TIslandPushka* first = Game.Island.Cannon1;
    TIslandPushka* second = Game.Island.Cannon2;
    // The old island's last cannons, below the screen, are gone with the new island's coming.
    for (TIslandPushka* cannon : oldCannons)
        EXPECT_TRUE(cannon->Dead());
    EXPECT_FALSE(Game.Island.CannonAlive3);

    oldCentre->OnCollision(*Game.LastWall, 0, 0);
    EXPECT_TRUE(oldCentre->Dead());
    EXPECT_FALSE(first->Dead());
    EXPECT_FALSE(second->Dead());
    EXPECT_TRUE(Game.Island.CannonAlive1);
    EXPECT_TRUE(Game.Island.CannonAlive2);
    EXPECT_EQ(VolleyFrom(), std::vector<int>{1});
}

TEST_F(IslandTest, TheCentreEndsAPrizeThePlateAndCannonsDoNot) {
    Build(1, 4, 300, 200);
    EXPECT_TRUE(EndsPrize(*Game.Island.Centre));
    EXPECT_FALSE(EndsPrize(*Game.Island.Back));
    EXPECT_FALSE(EndsPrize(*Game.Island.Cannon1));
    EXPECT_FALSE(EndsPrize(Ship()));

    auto* prize = new TPriz(Engine(), 300, 200, 0, 7);
    const int score = Game.Score;
    prize->OnCollision(*Game.Island.Back, 0, 0);
    EXPECT_FALSE(prize->Dead());
    prize->OnCollision(*Game.Island.Centre, 0, 0);
    EXPECT_TRUE(prize->Dead());
    EXPECT_EQ(Game.Score, score);
}

}  // namespace

/*
 * Checks enemy ships by their type: their setup, how they die and score when a bullet hits them,
 * when they ram the player or when they leave the screen, the damage each weapon level deals, and
 * the shots each gun fires. Ships come from the fixture's MakeShip or straight from the
 * constructor. A test either calls Fire or OnCollision directly, or runs whole frames with Step
 * and then reads Game.Score, Series().ShipCount, the sounds and the sprite list. ShipCount is set
 * by hand before a frame so a test can see that each ship counted out takes exactly one off it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/enemies/EnemyFixture.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TScanArea.hpp"

namespace {

// A basic player bullet (10 x 20) over the middle of a 64 x 64 ship.
TPlayerPula* BulletOnto(TVeltoSprite& engine, const TEnemyShip& ship) {
    // The bullet is 10 x 20, so offsets 27 and 22 put its centre on 32, 32, the centre of a 64 x
    // 64 ship.
    return new TPlayerPula(engine, ship.X() + 27, ship.Y() + 22, 1, 0);
}

// Collects the dynamic class name of every sprite the engine holds. Comparing two such sets shows
// whether a new kind of sprite, such as an explosion, appeared; a second sprite of a class already
// present does not show.
std::set<std::string> ClassesOf(TVeltoSprite& engine) {
    std::set<std::string> names;
    for (TSprite* sprite : engine.SpriteList())
        names.insert(typeid(*sprite).name());
    return names;
}

}  // namespace

using EnemyShipTest = EnemyFixture;

TEST_F(EnemyShipTest, TypesGiveTheirPicturesNamesHitPointsAndScores) {
    struct TType {
        int Type;
        const char* Name;
        int Width;
        int HP;
        int Score;
        int AimSector;
    };
    // Pictures: enemyship4 (64), enemyship1 (72), enemyship3 (76), enemyship2 (80).
    const TType types[] = {{0, "enemyship1", 64, 10, 50, -1},
                           {1, "enemyship2", 72, 30, 100, 1},
                           {2, "enemyship3", 76, 45, 150, 0},
                           {3, "enemyship4", 80, 60, 200, 0}};
    for (const TType& t : types) {
        SCOPED_TRACE(t.Type);
        // Each pass resets slot 0, so every type is built from the same flight parameters.
        Form().ShipParams[0] = {0, 1, 400, 300, 0, false};
        auto* ship = new TEnemyShip(Engine(), 400, -100, t.Type, 3, 0, 0, 0);
        EXPECT_EQ(ship->Name(), t.Name);
        EXPECT_EQ(ship->Width(), t.Width);
        EXPECT_EQ(ship->HP, t.HP);
        EXPECT_EQ(ship->ScoreValue, t.Score);
        if (t.AimSector >= 0) {
            EXPECT_EQ(ship->AimSector, t.AimSector);
        }
        // The centre is where the series put it; the level picks the tile.
        EXPECT_EQ(ship->X() + t.Width / 2.0, 400);
        EXPECT_EQ(ship->Y() + t.Width / 2.0, -100);
        // The frame equals the 3 passed as the constructor's fifth argument.
        EXPECT_EQ(ship->Frame(), 3);
        // Level 3: 70 + 200 plus 0 .. 69.
        EXPECT_GE(ship->FirePeriod, 270);
        EXPECT_LE(ship->FirePeriod, 339);
        EXPECT_EQ(ship->Z(), 120);
        EXPECT_TRUE(ship->Collidable && ship->PixelCheck);
        ship->Kill();
    }
}

TEST_F(EnemyShipTest, TwoBulletsInOneFrameCountTheShipOutOnce) {
    struct TCase {
        const char* Name;
        int ShipType;
        int WeaponLevel;
        int ScoreGain;
        int BulletsLeft;
    };
    // The first kill marks the ship dead and the second bullet passes; a type-1 ship at weapon 1
    // keeps 15 after the first hit and dies of the second (15 - 15 = 0).
    const TCase cases[] = {{"first bullet kills", 0, -1, 50, 1}, {"second bullet kills", 1, 1, 100, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Game.WeaponLevel = c.WeaponLevel;
        TEnemyShip* ship = MakeShip(0, {0, 1, 400, 300, 0, false}, 600, 150, c.ShipType);
        // The ship would fly on; the bullets must meet it where it was placed.
        Series().ShipCount = 1;
        TPlayerPula* a = BulletOnto(Engine(), *ship);
        TPlayerPula* b = BulletOnto(Engine(), *ship);
        // Type 1 is 72 wide with its centre at 36, and 27 + 4 + 5 = 36, so the shift keeps both
        // bullets on its middle.
        if (c.ShipType == 1) {
            a->SetX(a->X() + 4);
            b->SetX(b->X() + 4);
        }
        const int score = Game.Score;
        Step();
        EXPECT_TRUE(ship->Dead());
        EXPECT_EQ(Game.Score, score + c.ScoreGain);
        EXPECT_EQ(Series().ShipCount, 0);
        // Each bullet still alive adds 1, so the sum is the number of bullets that passed the ship
        // or were not used.
        EXPECT_EQ(!a->Dead() + !b->Dead(), c.BulletsLeft);
        EXPECT_TRUE(SoundPlaying("enemydeath"));
        // One more frame runs before the next case builds its ship.
        Step();
    }
}

TEST_F(EnemyShipTest, AShipDyingAboveTheScreenScoresWithoutExplosionOrSound) {
    TEnemyShip* ship = MakeShip(0, {0, 1, 400, 300, 0, false}, 600, -30);
    Series().ShipCount = 1;
    TPlayerPula* bullet = BulletOnto(Engine(), *ship);
    // The classes seen before the frame, to be compared with those after it.
    const auto classes = ClassesOf(Engine());
    const int score = Game.Score;
    Step();
    EXPECT_TRUE(ship->Dead());
    EXPECT_TRUE(bullet->Dead());
    EXPECT_EQ(Game.Score, score + 50);
    EXPECT_EQ(Series().ShipCount, 0);
    EXPECT_FALSE(SoundPlaying("enemydeath"));
    EXPECT_FALSE(SoundPlaying("bombexp"));
    // No explosion (nor anything else) joined the sprites.
    for (const std::string& name : ClassesOf(Engine()))
        EXPECT_TRUE(classes.count(name)) << name;
}

TEST_F(EnemyShipTest, AShipKilledAndSunkBelowTheScreenInOneFrameIsCountedOutOnce) {
    // The stage runs, so the ship flies its kind: 40 down carries it past Y 600 after the bullet hit.
    Ship().StageLength = 50;
    // The ship moves 40 down in the frame, from 570 to 610, past Y 600. The kill by the bullet and
    // the exit below the screen must count it out only once.
    TEnemyShip* ship = MakeShip(0, {0, 40, 400, 300, 0, false}, 600, 570);
    // One more ship of the formation is still out there.
    Series().ShipCount = 2;
    BulletOnto(Engine(), *ship);
    const int score = Game.Score;
    Step();
    EXPECT_TRUE(ship->Dead());
    EXPECT_GT(ship->Y(), 600);
    EXPECT_EQ(Game.Score, score + 50);
    // 2 less one ship is 1; a second count-out would leave 0.
    EXPECT_EQ(Series().ShipCount, 1);
}

TEST_F(EnemyShipTest, ALeavingShipIsRetiredSilentlyAndADodgersSensorGoesWithIt) {
    // Depth 900 lies far below the ship at Y 600, so it keeps sinking in the first frame and
    // leaves the screen without a bullet.
    TEnemyShip* ship = MakeShip(10, {0, 1, 400, 900, 0, true}, 600, 600);
    ASSERT_NE(ship->ScanArea, nullptr);
    TScanArea* sensor = ship->ScanArea;
    Series().ShipCount = 1;
    const int score = Game.Score;
    Step();
    EXPECT_TRUE(ship->Dead());
    EXPECT_TRUE(sensor->Dead());
    EXPECT_EQ(Game.Score, score);
    EXPECT_EQ(Series().ShipCount, 0);
    EXPECT_FALSE(SoundPlaying("enemydeath"));
}

TEST_F(EnemyShipTest, RammingScoresDoubleAndCostsThePlayer30UnlessItBlinks) {
    for (bool blinking : {false, true}) {
        SCOPED_TRACE(blinking);
        Game.Blinking = blinking;
        Ship().Health = 100;
        // Offsets 28 and 18 put the 64 x 64 ship over the player's ship, so the frame's collision
        // test is a ram.
        TEnemyShip* ship = MakeShip(0, {0, 1, 400, 300, 0, false}, Ship().X() + 28, Ship().Y() + 18);
        Series().ShipCount = 1;
        const int score = Game.Score;
        Step();
        EXPECT_EQ(ship->Dead(), !blinking);
        // A ram scores 100, twice the 50 a type-0 ship gives to a bullet; a blinking player
        // neither scores nor takes damage.
        EXPECT_EQ(Game.Score, score + (blinking ? 0 : 100));
        EXPECT_EQ(Ship().Health, blinking ? 100 : 70);
        EXPECT_EQ(Series().ShipCount, blinking ? 1 : 0);
        // While the player blinks the ship survives, so it is killed by hand before the next pass.
        ship->Kill();
    }
}

TEST_F(EnemyShipTest, WeaponLevelsDealTheirDamage) {
    struct TCase {
        int WeaponLevel;
        int HPLeft;
    };
    // Type 3 has 60 hit points; an unknown level does nothing.
    const TCase cases[] = {{-1, 50}, {0, 50}, {1, 45}, {2, 40}, {3, 60}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.WeaponLevel);
        Game.WeaponLevel = c.WeaponLevel;
        TEnemyShip* ship = MakeShip(0, {0, 1, 400, 300, 0, false}, 600, 150, 3);
        // The bullet lives on the stack and meets the ship only through the direct OnCollision
        // call; no frame runs.
        TPlayerPula bullet(Engine(), 0, 0, 1, 0);
        ship->OnCollision(bullet, 5, 5);
        EXPECT_EQ(ship->HP, c.HPLeft);
        ship->Kill();
    }
}

TEST_F(EnemyShipTest, GunsFireTheirPatterns) {
    struct TShot {
        double DX, DY;  // from the ship's corner
        double Heading;
        int Type;
    };
    struct TCase {
        const char* Name;
        int ShipType;
        double ShipX;
        std::vector<TShot> Shots;
    };
    // Ship widths 64, 72, 76, 80; the player stands at X 350. Shots of one Fire by heading, largest first.
    const TCase cases[] = {
        {"type 0 right gun first", 0, 200, {{32 + 10, 64 - 10, -85, 0}}},
        {"type 1 player far left", 1, 500, {{36 - 25, 72 - 25, -120, 1}}},
        {"type 1 player left", 1, 400, {{36 - 25, 72 - 25, -105, 0}}},
        {"type 1 player right", 1, 300, {{36 + 25, 72 - 25, -75, 0}}},
        {"type 1 player far right", 1, 200, {{36 + 25, 72 - 25, -60, 1}}},
        {"type 2 spread", 2, 200, {{38, 76 - 25, -70, 1}, {38, 76 - 25, -90, 1}, {38, 76 - 25, -110, 1}}},
        {"type 3 right gun first", 3, 200, {{40 + 50, 80 - 35, -87, 2}}},
    };
    Ship().SetX(350);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEnemyShip* ship = MakeShip(0, {0, 1, 400, 300, 0, false}, c.ShipX, 100, c.ShipType);
        // The enemy bullets already there, so that only the shots of this Fire are checked.
        const auto before = SpritesOf<TFortPula>();
        ship->Fire();
        std::vector<TFortPula*> shots;
        for (TFortPula* shot : SpritesOf<TFortPula>())
            if (std::find(before.begin(), before.end(), shot) == before.end())
                shots.push_back(shot);
        ASSERT_EQ(shots.size(), c.Shots.size());
        // Sorting by heading, largest first, matches the order of each case's table. Type 2's
        // spread is -70, -90, -110.
        std::sort(shots.begin(), shots.end(),
                  [](TFortPula* a, TFortPula* b) { return a->Heading > b->Heading; });
        for (size_t i = 0; i < shots.size(); ++i) {
            // For type 1 at X 400 the centre is 436 and the player's is 410, on its left, so the
            // shot leaves the left gun at 36 - 25 with heading -105.
            EXPECT_EQ(shots[i]->X(), c.ShipX + c.Shots[i].DX);
            EXPECT_EQ(shots[i]->Y(), 100 + c.Shots[i].DY);
            EXPECT_EQ(shots[i]->Heading, c.Shots[i].Heading);
            EXPECT_EQ(shots[i]->BulletType, c.Shots[i].Type);
            EXPECT_EQ(shots[i]->Velocity, 4);
        }
        for (TFortPula* shot : shots)
            shot->Kill();
        ship->Kill();
    }
}

TEST_F(EnemyShipTest, TwinGunsAlternateAndTheAimedGunKeepsItsSectorRightAbove) {
    TEnemyShip* twin = MakeShip(0, {0, 1, 400, 300, 0, false}, 200, 100, 0);
    twin->Fire();
    // GunToggle flips with each Fire. Two fires use both guns, so the headings are -85 from the
    // right gun and -95 from the left.
    EXPECT_TRUE(twin->GunToggle);
    twin->Fire();
    EXPECT_FALSE(twin->GunToggle);
    std::vector<double> headings;
    for (TFortPula* shot : SpritesOf<TFortPula>())
        headings.push_back(shot->Heading);
    std::sort(headings.begin(), headings.end());
    EXPECT_EQ(headings, (std::vector<double>{-95, -85}));

    TEnemyShip* aimed = MakeShip(0, {0, 1, 400, 300, 0, false}, 200, 100, 1);
    // The player moves between fires: X 500 and 200 leave AimSector at 0, and X 150 turns it to 2.
    Ship().SetX(500);
    aimed->Fire();
    EXPECT_EQ(aimed->AimSector, 0);
    Ship().SetX(200);
    aimed->Fire();
    EXPECT_EQ(aimed->AimSector, 0);
    Ship().SetX(150);
    aimed->Fire();
    EXPECT_EQ(aimed->AimSector, 2);
}

TEST_F(EnemyShipTest, OnceTheStageRunsOutShipsSinkOnePixelAFrame) {
    // StageLength 0: the stage has run out.
    TEnemyShip* ship = MakeShip(5, {2, 1, 400, 0, 0, true}, 300, 200);
    // A very long fire period keeps the ship from firing in the ten frames.
    ship->FirePeriod = 100000;
    Step(10);
    // Despite SpeedX 2 the ship does not move sideways. Ten frames at one pixel take Y from 200 to
    // 210, and the ship never counts as started.
    EXPECT_EQ(ship->X(), 300);
    EXPECT_EQ(ship->Y(), 210);
    EXPECT_FALSE(ship->Started);
}

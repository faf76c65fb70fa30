/*
 * Exercises the station and mega station bosses. It covers how their core, cannons and picture are
 * built, how hits change their damage tiles and destroy them, how volleys pick cannons and when
 * they come, how cannons aim and sweep, and how the boss, its wreck and its core act on the
 * scroll, the score and the ship. The fixture pushes both fire periods far out, so bullets appear
 * only where a test calls Fire or sets a short period. TakeBullets gathers and kills every boss
 * bullet, so each call sees only new ones. Volleys and FiredFrom use it to turn each volley into
 * the sorted indices of the cannons that fired, by matching each bullet to a muzzle position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "game/enemies/EnemyFixture.hpp"
#include "game/enemies/PrizeEnders.hpp"
#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/enemies/TFortRound.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/enemies/TMegaStation.hpp"
#include "game/enemies/TMegaStationPushka.hpp"
#include "game/enemies/TMegaStationRound.hpp"
#include "game/enemies/TStation.hpp"
#include "game/enemies/TStationPushka.hpp"
#include "game/player/TPlayerPula.hpp"

namespace {

// A tile change seen during a run of steady hits: the new tile, the hit points before and after the
// hit that showed it, and the tile the first cannon shows then.
struct TTileChange {
    // Tile is the boss's Frame after the hit, and CannonTile is Cannons[0]->Frame() at that
    // moment.
    int Tile;
    int HPBefore;
    int HPAfter;
    int CannonTile;
    bool operator==(const TTileChange&) const = default;
};

// DeathHit is the number of the hit that set Falling, or 0 if 1000 hits did not.
struct TDamageRun {
    std::vector<TTileChange> Changes;
    int DeathHit = 0;
};

template <class TBoss>
TDamageRun HitUntilDestroyed(TBoss& boss, int amount) {
    TDamageRun run;
    // The 1000-hit cap ends the loop for a boss that never falls. The destroying hit is counted
    // but never recorded as a tile change.
    for (int hit = 1; hit <= 1000; ++hit) {
        const int before = boss.HP;
        const int tile = boss.Frame();
        boss.TakeDamage(amount);
        if (boss.Falling) {
            run.DeathHit = hit;
            break;
        }
        // Only hits that change the boss's frame are recorded, with the hit points just before and
        // after that hit.
        if (boss.Frame() != tile)
            run.Changes.push_back({boss.Frame(), before, boss.HP, boss.Cannons[0]->Frame()});
    }
    return run;
}

// The cannon whose muzzle a bullet left from (-1 for none).
template <class TBoss>
int FiredFrom(const TBoss& boss, const TFortPula& bullet) {
    // A muzzle sits 30 pixels along the cannon's Angle, in degrees, from the point 11 right of and
    // 5 above the cannon's top-left corner. For example, a cannon at (200, 200) aimed at 90 fires
    // from (211, 225). The match only holds before the bullet has moved.
    for (int i = 0; i < static_cast<int>(boss.Cannons.size()); ++i) {
        const TSprite& c = *boss.Cannons[i];
        const double a = c.Angle * std::numbers::pi / 180;
        if (std::abs(bullet.X() - (c.X() + 11 + 30 * std::cos(a))) < 0.01 &&
            std::abs(bullet.Y() - (c.Y() - 5 + 30 * std::sin(a))) < 0.01)
            return i;
    }
    return -1;
}

}  // namespace

class StationTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // Volleys only when a test fires them.
        Form().StationFirePeriod = 100000;
        Form().MegaStationFirePeriod = 100000;
    }

    // Both helpers pass cannon mode 3 and register the boss as the game's current one: 250 hit
    // points for a station and 550 for a mega station.
    TStation* MakeStation(double x = 100, double y = 100, int image = 0) {
        auto* station = new TStation(Engine(), x, y, image, 3, 250);
        Game.CurrentStation = station;
        return station;
    }
    TMegaStation* MakeMegaStation(double x = 100, double y = 100, int image = 0) {
        auto* station = new TMegaStation(Engine(), x, y, image, 3, 550);
        Game.CurrentMegaStation = station;
        return station;
    }

    // Killing each gathered bullet keeps it out of the next call, so every call returns only the
    // bullets made since the last one.
    std::vector<TFortPula*> TakeBullets() {
        std::vector<TFortPula*> bullets = SpritesOf<TFortPula>();
        for (TFortPula* bullet : bullets)
            bullet->Kill();
        return bullets;
    }

    // The cannons each volley fired from, in the order of the bullets.
    template <class TBoss>
    std::vector<std::vector<int>> Volleys(TBoss& boss, int count) {
        // Leftover bullets are cleared first so the first volley counts only its own shots.
        TakeBullets();
        std::vector<std::vector<int>> volleys;
        for (int v = 0; v < count; ++v) {
            boss.Fire();
            std::vector<int> fired;
            for (TFortPula* bullet : TakeBullets())
                fired.push_back(FiredFrom(boss, *bullet));
            // Sorted because the bullets' order need not follow the cannons' order.
            std::sort(fired.begin(), fired.end());
            volleys.push_back(fired);
        }
        return volleys;
    }
};

TEST_F(StationTest, PartsAreBuiltWithTheirPicturesPlacesAndOrder) {
    TStation* station = MakeStation(100, 50, 1);
    EXPECT_EQ(station->Name(), "station");
    // The layers are the core at 50, the station at 51 and its cannons above both at 53.
    EXPECT_EQ(station->Z(), 51);
    EXPECT_EQ(station->HP, 250);
    EXPECT_EQ(station->MaxHP, 250);
    // CannonTurn starts at 1, which is why the first turning volley comes from cannon 1.
    EXPECT_EQ(station->CannonTurn, 1);
    // The core is centred on the station picture and hidden.
    EXPECT_FALSE(station->Core->Visible);
    EXPECT_EQ(station->Core->Z(), 50);
    EXPECT_NEAR(station->Core->X() + station->Core->Width() / 2.0, 100 + station->Width() / 2.0, 0.01);
    EXPECT_NEAR(station->Core->Y() + station->Core->Height() / 2.0, 50 + station->Height() / 2.0, 0.01);
    // Top-left places of cannons 0 .. 3 for a station at (100, 50) with picture 1.
    const double starts[4][2] = {{242, 173}, {183, 57}, {273, 123}, {108, 84}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TStationPushka& cannon = *station->Cannons[i];
        EXPECT_EQ(cannon.X(), starts[i][0]);
        EXPECT_EQ(cannon.Y(), starts[i][1]);
        EXPECT_EQ(cannon.Index, i);
        EXPECT_EQ(cannon.Z(), 53);
        EXPECT_TRUE(cannon.Sweeping);
        // In mode 3 each cannon starts sweeping at a random aim of 70 .. 109 degrees and a speed
        // of 0 .. 0.4 a frame. Mode 2 builds cannons that do not sweep.
        EXPECT_GE(cannon.Angle, 70);
        EXPECT_LE(cannon.Angle, 109);
        EXPECT_GE(cannon.SweepSpeed, 0);
        EXPECT_LE(cannon.SweepSpeed, 0.4 + 1e-9);
        EXPECT_TRUE(station->CannonAlive[i]);
    }
    auto* still = new TStation(Engine(), 100, 50, 0, 2, 250);
    EXPECT_FALSE(still->Cannons[0]->Sweeping);

    TMegaStation* mega = MakeMegaStation(0, 0, 2);
    EXPECT_EQ(mega->Name(), "megastation");
    EXPECT_EQ(mega->Image, 2);
    EXPECT_EQ(mega->Cannons[5]->X(), 186);
    EXPECT_EQ(mega->Cannons[5]->Y(), 220);
    // From its first move on the third picture's cannons stand 50 pixels further left.
    Ship().ScrollSpeed = 0;
    Ship().ScrollDX = 0;
    mega->Move(1);
    EXPECT_EQ(mega->Cannons[5]->X(), 136);
    EXPECT_EQ(mega->Cannons[5]->Y(), 100);
    EXPECT_EQ(mega->Core->X(), 100);
    EXPECT_EQ(mega->Core->Y(), 50);
}

TEST_F(StationTest, SteadyHitsShowTheDamageTilesAtTheMarksAndTheLastHitDestroys) {
    const int scoreBefore = Game.Score;
    TStation* station = MakeStation();
    // At 10 a hit, the station's 250 hit points end on hit 25. Its tiles change on the hits from
    // 200, 140 and 80, each time with the first cannon showing the same tile, and its destruction
    // scores 500.
    const TDamageRun stationRun = HitUntilDestroyed(*station, 10);
    const std::vector<TTileChange> stationTiles = {{1, 200, 190, 1}, {2, 140, 130, 2}, {3, 80, 70, 3}};
    EXPECT_EQ(stationRun.Changes, stationTiles);
    EXPECT_EQ(stationRun.DeathHit, 25);
    EXPECT_EQ(Game.Score, scoreBefore + 500);

    // The mega station tests the hit points before the hit; its first mark leaves the cannons alone.
    TMegaStation* mega = MakeMegaStation();
    // The mega station's 550 hit points end on hit 55. Its tiles change at 440, 330, 220 and 110,
    // steps of 110, and it scores 1000 more, 1500 in all.
    const TDamageRun megaRun = HitUntilDestroyed(*mega, 10);
    const std::vector<TTileChange> megaTiles = {
        {1, 440, 430, 0}, {2, 330, 320, 1}, {3, 220, 210, 2}, {4, 110, 100, 3}};
    EXPECT_EQ(megaRun.Changes, megaTiles);
    EXPECT_EQ(megaRun.DeathHit, 55);
    EXPECT_EQ(Game.Score, scoreBefore + 1500);
}

TEST_F(StationTest, DestructionEndsTheCannonsAndCoreAndReleasesTheScroll) {
    TStation* station = MakeStation();
    TMegaStation* mega = MakeMegaStation(300, 100);
    struct TCase {
        const char* Name;
        std::function<void()> Destroy;
        TSprite* Boss;
        std::vector<TSprite*> Parts;
    };
    std::vector<TSprite*> stationParts(station->Cannons.begin(), station->Cannons.end());
    stationParts.push_back(station->Core);
    std::vector<TSprite*> megaParts(mega->Cannons.begin(), mega->Cannons.end());
    megaParts.push_back(mega->Core);
    const TCase cases[] = {{"station", [&] { station->TakeDamage(250); }, station, stationParts},
                           {"mega station", [&] { mega->TakeDamage(550); }, mega, megaParts}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reset for each case, because the station's destruction has already flipped both flags.
        Ship().StationPresent = true;
        Ship().ScrollRecover = false;
        c.Destroy();
        // The boss stops colliding but stays alive as a wreck, while its cannons and core die at
        // once.
        EXPECT_FALSE(c.Boss->Collidable);
        EXPECT_FALSE(c.Boss->Dead());
        for (TSprite* part : c.Parts)
            EXPECT_TRUE(part->Dead());
        EXPECT_FALSE(Ship().StationPresent);
        EXPECT_TRUE(Ship().ScrollRecover);
    }
}

TEST_F(StationTest, PlayerBulletsHurtByWeaponLevelAndStopOnEveryPart) {
    struct TCase {
        int WeaponLevel;
        int Damage;
    };
    // Damage by Game.WeaponLevel is 10 for -1 and 0, 15 for 1, 20 for 2 and 0 for 3.
    const TCase cases[] = {{-1, 10}, {0, 10}, {1, 15}, {2, 20}, {3, 0}};
    TStation* station = MakeStation();
    TMegaStation* mega = MakeMegaStation();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.WeaponLevel);
        Game.WeaponLevel = c.WeaponLevel;
        const int stationHP = station->HP;
        const int megaHP = mega->HP;
        // Each target is a boss or its first cannon. Each boss's hit points drop by just one
        // bullet's damage, so a bullet on a cannon takes nothing from the boss, yet every bullet
        // is used up.
        for (TSprite* target :
             {static_cast<TSprite*>(station), static_cast<TSprite*>(mega),
              static_cast<TSprite*>(station->Cannons[0]), static_cast<TSprite*>(mega->Cannons[0])}) {
            TPlayerPula bullet(Engine(), 200, 200, 1, 0);
            // Both handlers are called, one for each side of the contact.
            target->OnCollision(bullet, 0, 0);
            bullet.OnCollision(*target, 0, 0);
            EXPECT_TRUE(bullet.Dead()) << target->Name();
        }
        EXPECT_EQ(station->HP, stationHP - c.Damage);
        EXPECT_EQ(mega->HP, megaHP - c.Damage);
    }
    // The ship running into the station's picture does not hurt it.
    Game.WeaponLevel = 0;
    const int hp = station->HP;
    station->OnCollision(Ship(), 0, 0);
    EXPECT_EQ(station->HP, hp);
}

// Mode 1 turns to the next cannon every volley, and with cannon 2 out it fires nothing on that
// cannon's turn. Mode 3 turns through all four from cannon 1. Mode 2 fires every live cannon
// together, mode 4 fires all four, and mode 0 never fires.
TEST_F(StationTest, VolleysFollowTheCannonModeAndSkipCannonsThatAreOut) {
    struct TCase {
        int Mode;
        int Out;
        std::vector<std::vector<int>> Fired;
    };
    const TCase cases[] = {
        {1, 2, {{1}, {}, {3}, {0}, {1}}},
        {3, -1, {{1}, {2}, {3}, {0}}},
        {2, 2, {{0, 1, 3}, {0, 1, 3}}},
        {4, -1, {{0, 1, 2, 3}}},
        {0, -1, {{}, {}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        auto* station = new TStation(Engine(), 100, 100, 0, c.Mode, 250);
        // Cannons apart from each other, so every muzzle is told from the others.
        for (int i = 0; i < 4; ++i)
            station->Cannons[i]->SetX(static_cast<float>(100 + 60 * i));
        if (c.Out >= 0)
            station->CannonAlive[c.Out] = false;
        EXPECT_EQ(Volleys(*station, static_cast<int>(c.Fired.size())), c.Fired);
        // Killed so the next case sees only its own station.
        station->Kill();
    }
    // The mega station turns through six cannons.
    TMegaStation* mega = MakeMegaStation();
    for (int i = 0; i < 6; ++i)
        mega->Cannons[i]->SetX(static_cast<float>(100 + 60 * i));
    // The mega station turns from cannon 1 through 5 and back to 0, one cannon a volley.
    const std::vector<std::vector<int>> megaFired = {{1}, {2}, {3}, {4}, {5}, {0}, {1}};
    EXPECT_EQ(Volleys(*mega, 7), megaFired);
}

TEST_F(StationTest, VolleysComeOnTheFormsPeriod) {
    // With no scroll the bosses stay put. With periods 5 and 7, the station fires on frames 5, 10
    // and 15 and the mega station on 7 and 14, each Move counting one frame. Bullets are taken
    // after each boss's move to tell whose they are.
    Ship().ScrollSpeed = 0;
    Form().StationFirePeriod = 5;
    Form().MegaStationFirePeriod = 7;
    TStation* station = MakeStation();
    TMegaStation* mega = MakeMegaStation(400, 100);
    TakeBullets();
    std::vector<int> stationShots, megaShots;
    for (int frame = 1; frame <= 15; ++frame) {
        station->Move(1);
        if (!TakeBullets().empty())
            stationShots.push_back(frame);
        mega->Move(1);
        if (!TakeBullets().empty())
            megaShots.push_back(frame);
    }
    EXPECT_EQ(stationShots, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(megaShots, (std::vector<int>{7, 14}));
}

TEST_F(StationTest, ACannonShootsAlongItsAimFromTheMuzzle) {
    struct TCase {
        float Aim;
        double Heading;
        double X, Y;
    };
    // Cannon top-left at (200, 200); the muzzle is 30 pixels from (211, 195) along the aim.
    const TCase cases[] = {{0, 0, 241, 195}, {90, -90, 211, 225}, {180, -180, 181, 195}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Aim);
        TStationPushka cannon(Engine(), 200, 200, 0);
        cannon.Angle = c.Aim;
        TakeBullets();
        FireStationCannon(cannon);
        const std::vector<TFortPula*> bullets = TakeBullets();
        ASSERT_EQ(bullets.size(), 1u);
        // The bullet's heading is the aim negated, so aim 90 gives heading -90. It flies at speed
        // 4 with bullet type 0.
        EXPECT_NEAR(bullets[0]->Heading, c.Heading, 1e-9);
        EXPECT_NEAR(bullets[0]->X(), c.X, 1e-3);
        EXPECT_NEAR(bullets[0]->Y(), c.Y, 1e-3);
        EXPECT_EQ(bullets[0]->BulletType, 0);
        EXPECT_NEAR(bullets[0]->Velocity, 4, 1e-9);
    }
}

TEST_F(StationTest, CannonsSweepBetweenTheLimitsAndTurnRoundWithoutMoving) {
    struct TCase {
        bool Sweeping;
        float Aim;
        double Speed;
        float AimAfter;
        double SpeedAfter;
    };
    // Sweeping stays within 0 .. 180. 179.5 + 0.4 still moves, but 179.8 + 0.3 and 0.1 - 0.2 would
    // leave the range, so the speed flips and the aim stays. Reaching 180 exactly (160 + 20) also
    // flips. Speed 0 never moves, and a cannon that is not sweeping keeps both values.
    const TCase cases[] = {
        {true, 100, 0.4, 100.4f, 0.4},     {true, 179.5f, 0.4, 179.9f, 0.4},
        {true, 179.8f, 0.3, 179.8f, -0.3}, {true, 0.1f, -0.2, 0.1f, 0.2},
        {true, 0.3f, -0.2, 0.1f, -0.2},    {true, 160, 20, 160, -20},
        {true, 150, 20, 170, 20},          {true, 95, 0, 95, 0},
        {false, 100, 0.4, 100, 0.4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Aim << " " << c.Speed);
        TMegaStationPushka cannon(Engine(), 0, 0, 0);
        cannon.Sweeping = c.Sweeping;
        cannon.Angle = c.Aim;
        cannon.SweepSpeed = c.Speed;
        cannon.Move(1);
        EXPECT_NEAR(cannon.Angle, c.AimAfter, 1e-4);
        EXPECT_DOUBLE_EQ(cannon.SweepSpeed, c.SpeedAfter);
    }
}

TEST_F(StationTest, TheCoreHurtsTheShipOncePerStation) {
    struct TCase {
        const char* Name;
        std::function<TSprite*()> Make;
    };
    const TCase cases[] = {{"station", [&] { return static_cast<TSprite*>(MakeStation()->Core); }},
                           {"mega station", [&] { return static_cast<TSprite*>(MakeMegaStation()->Core); }}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSprite* core = c.Make();
        Game.Blinking = false;
        // A crash costs 30 health, taking it from 100 to 70, and starts the blinking at frame 1.
        Ship().Health = 100;
        core->OnCollision(Ship(), 5, 5);
        EXPECT_EQ(Ship().Health, 70);
        EXPECT_TRUE(Game.Blinking);
        EXPECT_EQ(Ship().BlinkFrames, 1);
        // Neither while blinking nor after the blinking has run out.
        core->OnCollision(Ship(), 5, 5);
        Game.Blinking = false;
        core->OnCollision(Ship(), 5, 5);
        EXPECT_EQ(Ship().Health, 70);
        // The next station can be crashed into again.
        TSprite* next = c.Make();
        next->OnCollision(Ship(), 5, 5);
        EXPECT_EQ(Ship().Health, 40);
    }
}

TEST_F(StationTest, TheWreckStaysFiftyFramesSlidingWithTheWorld) {
    TStation* station = MakeStation(100, 100);
    TMegaStation* mega = MakeMegaStation(300, 100);
    // 1000 damage destroys both at once and leaves wrecks.
    station->TakeDamage(1000);
    mega->TakeDamage(1000);
    Ship().ScrollSpeed = 1;
    Ship().ScrollDX = 2;
    for (TSprite* wreck : {static_cast<TSprite*>(station), static_cast<TSprite*>(mega)}) {
        SCOPED_TRACE(wreck->Name());
        const float x = wreck->X();
        // With ScrollSpeed 1 and ScrollDX 2 the wreck moves 2 pixels right a frame and does not
        // fall, so 49 moves give 98. The 50th move kills it and starts the stationdeath sound.
        for (int frame = 1; frame < 50; ++frame)
            wreck->Move(1);
        EXPECT_FALSE(wreck->Dead());
        EXPECT_EQ(wreck->X(), x + 98);
        EXPECT_EQ(wreck->Y(), 100);
        wreck->Move(1);
        EXPECT_TRUE(wreck->Dead());
        EXPECT_TRUE(SoundPlaying("stationdeath"));
    }
    // Freed, neither is the current one any more.
    Step();
    EXPECT_EQ(Game.CurrentStation, nullptr);
    EXPECT_EQ(Game.CurrentMegaStation, nullptr);
}

TEST_F(StationTest, PassingTheMiddleReleasesTheScrollAndPassingTheBottomDestroysUnseen) {
    struct TCase {
        const char* Name;
        bool Mega;
        double StartY;
        bool Present;
        bool Destroyed;
    };
    // One move at half speed is a third of a pixel down.
    const TCase cases[] = {
        {"station above", false, 349.5, true, false}, {"station below", false, 349.8, false, false},
        {"station out", false, 599.8, false, true},   {"mega above", true, 349.5, true, false},
        {"mega out", true, 599.8, false, true},
    };
    // The middle line lies at 350. From 349.5 the boss ends at about 349.83 and stays present,
    // while from 349.8 it ends at about 350.13 and releases the scroll. From 599.8 it passes 600,
    // which releases the scroll and destroys it unseen for 500 or 1000 points.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSprite* boss = c.Mega ? static_cast<TSprite*>(MakeMegaStation(100, c.StartY))
                               : static_cast<TSprite*>(MakeStation(100, c.StartY));
        Ship().ScrollSpeed = 0.5;
        Ship().ScrollDX = 0;
        Ship().StationPresent = true;
        Ship().ScrollRecover = false;
        const int score = Game.Score;
        boss->Move(1);
        EXPECT_EQ(Ship().StationPresent, c.Present);
        EXPECT_EQ(Ship().ScrollRecover, !c.Present);
        EXPECT_EQ(!boss->Collidable, c.Destroyed);
        EXPECT_EQ(Game.Score, score + (c.Destroyed ? (c.Mega ? 1000 : 500) : 0));
        boss->Kill();
    }
}

TEST_F(StationTest, CoresBelowTheMiddleReleaseTheScroll) {
    struct TCase {
        const char* Name;
        bool Mega;
        double Y;
        bool PresentBefore;
        bool RecoverAfter;
    };
    // The station's core acts only while a station is present; the mega station's core every time.
    const TCase cases[] = {{"station core above", false, 350, true, false},
                           {"station core below", false, 351, true, true},
                           {"station core, none present", false, 351, false, false},
                           {"mega core above", true, 350, true, false},
                           {"mega core, none present", true, 351, false, true}};
    // Y 350 does nothing and 351 releases, so a core acts only below 350. Releasing sets
    // ScrollRecover and clears StationPresent.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSprite* core = c.Mega ? static_cast<TSprite*>(new TMegaStationRound(Engine(), 100, 0))
                               : static_cast<TSprite*>(new TFortRound(Engine(), 100, 0));
        core->SetY(static_cast<float>(c.Y));
        Ship().StationPresent = c.PresentBefore;
        Ship().ScrollRecover = false;
        core->Move(1);
        EXPECT_EQ(Ship().ScrollRecover, c.RecoverAfter);
        EXPECT_EQ(Ship().StationPresent, c.PresentBefore && !c.RecoverAfter);
        core->Kill();
    }
}

TEST_F(StationTest, OnlyTheStationsCoreEndsAPrize) {
    TStation* station = MakeStation();
    TMegaStation* mega = MakeMegaStation();
    // Only the station's core counts for EndsPrize; the mega station's core, the station itself
    // and its cannons do not.
    EXPECT_TRUE(EndsPrize(*station->Core));
    EXPECT_FALSE(EndsPrize(*mega->Core));
    EXPECT_FALSE(EndsPrize(*station));
    EXPECT_FALSE(EndsPrize(*station->Cannons[0]));
}

TEST_F(StationTest, TheLastWallEndsTheCurrentStationWithItsCore) {
    TStation* station = MakeStation();
    TMegaStation* mega = MakeMegaStation();
    // The fixture provides exactly one last wall.
    const std::vector<TLastWall*> wall = SpritesOf<TLastWall>();
    ASSERT_EQ(wall.size(), 1u);
    // A station's core on the wall ends the whole station and leaves StationsSpawned as it was,
    // while a mega station's raises it by 1.
    const int spawned = Ship().StationsSpawned;
    station->Core->OnCollision(*wall[0], 0, 0);
    EXPECT_TRUE(station->Dead());
    EXPECT_TRUE(station->Core->Dead());
    EXPECT_TRUE(station->Cannons[3]->Dead());
    EXPECT_EQ(Ship().StationsSpawned, spawned);
    mega->Core->OnCollision(*wall[0], 0, 0);
    EXPECT_TRUE(mega->Dead());
    EXPECT_TRUE(mega->Cannons[5]->Dead());
    EXPECT_EQ(Ship().StationsSpawned, spawned + 1);
}

TEST_F(StationTest, ArrivingBossesSlowTheScrollUntilTheyPassTheMiddleAndLeaveForTheirScore) {
    struct TCase {
        const char* Name;
        bool Mega;
        int Score;
    };
    const TCase cases[] = {{"station", false, 500}, {"mega station", true, 1000}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Ship().ScrollSpeed = 1;
        Ship().ScrollRecover = false;
        Ship().StationPresent = false;
        // Distance 29.995 sits just below NextStationAt 30, so the next steps bring the boss.
        // StationLimit 0 in the mega case keeps a plain station from coming as well.
        Ship().Distance = 29.995;
        Ship().NextStationAt = 30;
        Ship().StationsSpawned = 0;
        Ship().StationLimit = c.Mega ? 0 : 1;
        Ship().MegaStationStage = c.Mega;
        Ship().MegaStationAt = 30;
        auto current = [&]() -> TSprite* {
            return c.Mega ? static_cast<TSprite*>(Game.CurrentMegaStation)
                          : static_cast<TSprite*>(Game.CurrentStation);
        };
        Step(2);
        TSprite* boss = current();
        ASSERT_NE(boss, nullptr);
        Ship().MegaStationStage = false;
        EXPECT_TRUE(Ship().StationPresent);
        // New bosses start well above the screen, above y -498.
        EXPECT_LT(boss->Y(), -498);

        // A thousandth a frame down while it is present, a thousandth a frame up once it has passed.
        Step(200);
        // After 200 frames at a thousandth less each, the scroll speed is near 0.8.
        EXPECT_GT(Ship().ScrollSpeed, 0.79);
        EXPECT_LT(Ship().ScrollSpeed, 0.81);
        // Moved to 349 so the next frames take it past the middle at 350.
        boss->SetY(349);
        Step(5);
        EXPECT_FALSE(Ship().StationPresent);
        EXPECT_TRUE(Ship().ScrollRecover);
        // 215 frames at a thousandth more each bring it back to 1, and it stops there within a
        // thousandth.
        Step(215);
        EXPECT_GE(Ship().ScrollSpeed, 1.0 - 1e-9);
        EXPECT_LT(Ship().ScrollSpeed, 1.0011);

        const int score = Game.Score;
        // Near the bottom, 2 frames take it past 600 for its score. The wreck then stays current
        // for about 50 frames and is gone within 52.
        boss->SetY(599.9f);
        Step(2);
        EXPECT_EQ(Game.Score, score + c.Score);
        EXPECT_EQ(current(), boss);
        Step(52);
        EXPECT_EQ(current(), nullptr);
    }
}

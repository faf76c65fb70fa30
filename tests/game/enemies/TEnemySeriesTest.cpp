/*
 * Tests how the enemy series sends formations of enemy ships and fills their movement parameters.
 * Tests drive frames with Step, or call SpawnFormation and FillShipParams directly. They compare
 * Series().Formation and ShipCount with the TEnemyShip sprites present and with the Formations
 * table. SetBands writes the form's series bands and the ship's formation, type and level ranges,
 * and KillAllShips destroys every ship with 1000 damage. FillShipParams is checked by replaying
 * its random draws from the same seed, and a whole recorded run is replayed to show that the same
 * start gives the same waves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Random.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "game/enemies/EnemyFixture.hpp"
#include "game/enemies/Formations.hpp"
#include "platform/headless/THeadlessApplication.hpp"

namespace {

bool Contains(const std::vector<TEnemyShip*>& ships, const TEnemyShip* ship) {
    return std::find(ships.begin(), ships.end(), ship) != ships.end();
}

}  // namespace

class EnemySeriesTest : public EnemyFixture {
protected:
    // Long enough that the stage never runs out in a test.
    void GiveTheStageALength() { Ship().StageLength = 100000; }

    void SetBands(int band1, int band2, int formations, int types, int levels) {
        Form().SeriesBand1 = band1;
        Form().SeriesBand2 = band2;
        Ship().FormationRange = formations;
        Ship().ShipTypeRange = types;
        Ship().LevelRange = levels;
    }

    // After this call ShipCount falls to 0 before the next Step.
    void KillAllShips() {
        for (TEnemyShip* ship : SpritesOf<TEnemyShip>())
            ship->TakeDamage(1000);
    }
};

TEST_F(EnemySeriesTest, TheFirstStageSendsOnlyFormations0To7OfType0Ships) {
    GiveTheStageALength();
    std::set<int> seen;
    // In each of 200 waves, a new formation is sent by the very next frame after the last ship
    // dies. All 8 formations 0 .. 7 must turn up.
    for (int wave = 0; wave < 200; ++wave) {
        KillAllShips();
        ASSERT_EQ(Series().ShipCount, 0);
        Step();
        const int formation = Series().Formation;
        ASSERT_GE(formation, 0);
        ASSERT_LT(formation, 8);
        seen.insert(formation);
        const auto ships = SpritesOf<TEnemyShip>();
        // Each formation makes exactly its table Count of ships, all of type 0 and showing frame 0
        // or 1.
        ASSERT_EQ(static_cast<int>(ships.size()), Formations[static_cast<size_t>(formation)].Count);
        ASSERT_EQ(Series().ShipCount, static_cast<int>(ships.size()));
        for (TEnemyShip* ship : ships) {
            ASSERT_EQ(ship->ShipType, 0);
            ASSERT_LT(ship->Frame(), 2);
            // One movement kind per formation.
            ASSERT_EQ(ship->Movement, ships.front()->Movement);
        }
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(EnemySeriesTest, AFormationStartsAboveTheScreenAroundItsCentre) {
    // Formation 15 (five type-0 ships), sent by hand until it comes up; no frame runs, so the ships
    // stay where they were made.
    SetBands(600, 960, 20, 1, 1);
    GiveTheStageALength();
    // Up to 500 direct spawns are made until the random formation is 15, each earlier formation
    // being killed first.
    for (int tries = 0; tries < 500 && Series().Formation != 15; ++tries) {
        KillAllShips();
        Series().SpawnFormation();
    }
    ASSERT_EQ(Series().Formation, 15);
    auto ships = SpritesOf<TEnemyShip>();
    ASSERT_EQ(ships.size(), 5u);
    std::sort(ships.begin(), ships.end(), [](TEnemyShip* a, TEnemyShip* b) { return a->X() < b->X(); });
    // X() + 32 and Y() + 32 are taken as a ship's centre, and the middle ship's centre is the
    // formation's centre x0.
    const double x0 = ships[2]->X() + 32;
    // Slot offsets from x0, start heights and depth offsets of formation 15, from left to right.
    const TFormationSlot expected[] = {
        {-110, -310, 0}, {-55, -200, 90}, {0, -110, 200}, {55, -200, 90}, {110, -310, 0}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ships[i]->X() + 32, x0 + expected[i].OffsetX);
        EXPECT_EQ(ships[i]->Y() + 32, expected[i].StartY);
        EXPECT_EQ(ships[i]->DepthOffset, expected[i].DepthOffset);
    }
    // The formation's centre is drawn in 50 .. 749.
    EXPECT_GE(x0, 50);
    EXPECT_LE(x0, 749);
}

TEST_F(EnemySeriesTest, AFormationIsSentOnlyWhenTheLastOneIsGone) {
    // Every kind, type and level, and the player firing all the time; the test itself shoots down the
    // oldest ship now and then, so hovering formations end too.
    SetBands(45, 405, 20, 4, 5);
    GiveTheStageALength();
    // Space is held down for the whole run, so the player keeps firing.
    m_run->App().PostKeyDown(VK::Space);
    std::vector<TEnemyShip*> live;
    int formations = 0;
    for (int frame = 1; frame <= 6000; ++frame) {
        // Every 60 frames the oldest live ship is destroyed.
        if (frame % 60 == 0 && !live.empty()) {
            live.front()->TakeDamage(1000);
            // Freed at the frame's start, its memory may hold a new ship.
            live.erase(live.begin());
        }
        Step();
        const auto now = SpritesOf<TEnemyShip>();
        // Ships that were not in the last frame's list are new, and any new ship means a new
        // formation.
        std::vector<TEnemyShip*> fresh;
        for (TEnemyShip* ship : now)
            if (!Contains(live, ship))
                fresh.push_back(ship);
        if (!fresh.empty()) {
            ++formations;
            // Nothing of the last formation is alive any more.
            for (TEnemyShip* ship : live)
                ASSERT_TRUE(!Contains(now, ship)) << "frame " << frame;
            ASSERT_EQ(static_cast<int>(fresh.size()),
                      Formations[static_cast<size_t>(Series().Formation)].Count)
                << "frame " << frame;
        }
        // ShipCount must equal the number of ships present, frame by frame.
        ASSERT_EQ(Series().ShipCount, static_cast<int>(now.size())) << "frame " << frame;
        live = now;
    }
    EXPECT_GT(formations, 20);
}

TEST_F(EnemySeriesTest, NoFormationIsSentOnceTheStageHasRunOut) {
    // The series moves before the ship, so it sees the distance of the frame before.
    for (double beyond : {0.0, 1e-9}) {
        SCOPED_TRACE(beyond);
        GiveTheStageALength();
        Step(3);
        ASSERT_GT(Series().ShipCount, 0);
        KillAllShips();
        // A StageLength equal to the distance sends nothing, while 1e-9 more still sends. So a
        // formation is sent only while the distance is below the stage length.
        Ship().StageLength = Ship().Distance + beyond;
        Step();
        EXPECT_EQ(Series().ShipCount > 0, beyond > 0);
        EXPECT_EQ(Series().ShipCount, static_cast<int>(SpritesOf<TEnemyShip>().size()));
        KillAllShips();
    }
}

// The draws of each kind in their order: SpeedY, the shared values, then slot by slot.
TEST_F(EnemySeriesTest, FillShipParamsDrawsInItsOrder) {
    const int x0 = 300;
    // Random(20) is always drawn, and Random(100) only when the first draw exceeds limit. With x0
    // at 300 a drift is (r + 100) / 600, from 100/600 to 199/600.
    auto drift = [x0](int limit) { return Random(20) <= limit ? 0.0 : (Random(100) + 400 - x0) / 600.0; };
    struct TCase {
        int Kind;
        // Replays the draws for two slots.
        std::function<std::array<TShipParams, 2>()> Expected;
    };
    // Each replay draws in FillShipParams' order: shared values once, then the per-slot values for
    // slot 0 and then slot 1, field by field as written. Fields a kind does not write stay at the
    // zeros of p{}.
    const TCase cases[] = {
        {1,
         [&] {
             std::array<TShipParams, 2> p{};
             const double sy = (Random(10) + 5) / 10.0;
             const double sx = drift(5);
             const double amp = Random(20) / 10.0;
             for (auto& s : p) {
                 s.SpeedY = sy;
                 s.SpeedX = sx;
                 s.Amp = amp;
                 s.Range = 400;
                 s.Depth = 300;
                 s.Dir = Random(20) > 10;
             }
             return p;
         }},
        {3,
         [&] {
             std::array<TShipParams, 2> p{};
             const double sy = (Random(10) + 5) / 10.0;
             const double sx = drift(5);
             for (auto& s : p) {
                 s.SpeedY = sy;
                 s.SpeedX = sx;
                 s.Range = 400;
                 s.Depth = Random(200);
                 s.Dir = Random(20) > 10;
                 s.Amp = Random(20) / 10.0;
             }
             return p;
         }},
        {4,
         [&] {
             std::array<TShipParams, 2> p{};
             const double sy = (Random(10) + 5) / 10.0;
             for (auto& s : p) {
                 s.SpeedY = sy;
                 s.SpeedX = (Random(6) + 2) / 10.0;
                 s.Depth = Random(300);
                 s.Range = Random(200) + 200;
                 s.Dir = false;
             }
             return p;
         }},
        {5,
         [&] {
             std::array<TShipParams, 2> p{};
             const double sy = (Random(10) + 5) / 10.0;
             const double sx = (Random(15) + 5) / 10.0;
             const double depth = Random(200);
             for (auto& s : p) {
                 s.SpeedY = sy;
                 s.SpeedX = sx;
                 s.Depth = depth;
                 s.Range = Random(200) + 200;
             }
             return p;
         }},
        {7,
         [&] {
             std::array<TShipParams, 2> p{};
             const double sy = (Random(10) + 5) / 10.0;
             const double sx = (Random(15) + 5) / 10.0;
             for (auto& s : p) {
                 s.SpeedY = sy;
                 s.SpeedX = sx;
                 s.Depth = Random(200);
                 s.Amp = Random(10) / 10.0 + 0.5;
                 s.Range = Random(200) + 100;
             }
             return p;
         }},
        {10,
         [&] {
             std::array<TShipParams, 2> p{};
             const double sy = (Random(10) + 5) / 10.0;
             const double sx = (Random(15) + 5) / 10.0;
             for (auto& s : p) {
                 s.SpeedY = sy;
                 s.SpeedX = sx;
                 s.Depth = Random(70);
                 s.Range = Random(100) + 20;
             }
             return p;
         }},
    };
    // With two ships only slots 0 and 1 are filled, and slot 2 keeps its zeros.
    Series().ShipCount = 2;
    for (const TCase& c : cases) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " seed " << seed);
            // Cleared so that fields a kind leaves alone compare against zero.
            Form().ShipParams = {};
            RandomSeed(seed);
            const auto expected = c.Expected();
            // The draw after the replay shows how far the generator must have moved.
            const int next = Random(1000000);
            RandomSeed(seed);
            TEnemySeries::TKindList kinds{};
            Series().FillShipParams(c.Kind, x0, kinds);
            // The same number of draws.
            EXPECT_EQ(Random(1000000), next);
            for (size_t slot = 0; slot < 2; ++slot) {
                const TShipParams& got = Form().ShipParams[slot];
                EXPECT_EQ(kinds[slot], c.Kind);
                EXPECT_EQ(got.SpeedY, expected[slot].SpeedY);
                EXPECT_EQ(got.SpeedX, expected[slot].SpeedX);
                EXPECT_EQ(got.Range, expected[slot].Range);
                EXPECT_EQ(got.Depth, expected[slot].Depth);
                EXPECT_EQ(got.Amp, expected[slot].Amp);
                EXPECT_EQ(got.Dir, expected[slot].Dir);
            }
            EXPECT_EQ(kinds[2], 0);
            EXPECT_EQ(Form().ShipParams[2].SpeedY, 0);
        }
    }
}

TEST_F(EnemySeriesTest, KindsThatDoNotWriteAFieldLeaveTheEarlierFormations) {
    Series().ShipCount = 1;
    Form().ShipParams[0] = {9, 9, 9, 9, 7.5, true};
    TEnemySeries::TKindList kinds{};
    // Kind 0 sets Range to 400 but keeps Amp and Dir from before. Kind 8 zeroes Amp and sets Dir
    // from the centre: 600 gives true and 400 gives false.
    Series().FillShipParams(0, 300, kinds);
    EXPECT_EQ(Form().ShipParams[0].Amp, 7.5);
    EXPECT_TRUE(Form().ShipParams[0].Dir);
    EXPECT_EQ(Form().ShipParams[0].Range, 400);
    Series().FillShipParams(8, 600, kinds);
    EXPECT_EQ(Form().ShipParams[0].Amp, 0);
    EXPECT_TRUE(Form().ShipParams[0].Dir);
    Series().FillShipParams(8, 400, kinds);
    // Dir side: only a centre right of 400.
    EXPECT_FALSE(Form().ShipParams[0].Dir);
}

namespace {

// A fixture run of stage 1 under fire, its state lines every 50 frames.
std::string RecordRun(THeadlessRun& run) {
    // Produces 40 state lines, one every 50 of the 2000 frames.
    std::ostringstream lines;
    for (int frame = 1; frame <= 2000; ++frame) {
        run.StepFrame();
        if (frame % 50 == 0)
            lines << run.StateLine() << '\n';
    }
    return lines.str();
}

}  // namespace

TEST_F(EnemySeriesTest, TheSameSeedReplaysTheSameWaves) {
    std::string runs[2];
    for (std::string& record : runs) {
        // The second run rebuilds the fixture so it starts as the first did.
        if (&record != &runs[0]) {
            TearDown();
            SetUp();
        }
        GiveTheStageALength();
        SetBands(300, 700, 20, 4, 5);
        m_run->App().PostKeyDown(VK::Space);
        record = RecordRun(*m_run);
    }
    // Guards against a record with no series state, which would match trivially.
    EXPECT_NE(runs[0].find("ShipCount="), std::string::npos);
    EXPECT_EQ(runs[0], runs[1]);
}

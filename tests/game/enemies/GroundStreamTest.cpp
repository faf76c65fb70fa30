#include <gtest/gtest.h>

#include "engine/Core/Random.hpp"
#include "game/PlayFixture.hpp"
#include "game/enemies/GroundStream.hpp"

namespace {

class GroundStreamTest : public PlayFixture {
protected:
    // Whether SpawnGroundObject(-300) drew from the shared generator, seen by the next draw.
    bool SpawnDraws() {
        RandomSeed(31);
        SpawnGroundObject(-300);
        const int next = Random(1000000);
        RandomSeed(31);
        return next != Random(1000000);
    }
};

// The stream dries up at StageLength + 5 whatever the mode, and modes other than 1 and 2 never make
// anything.
TEST_F(GroundStreamTest, NothingIsMadeOnceTheStageIsNearlyOverOrInAnUnknownMode) {
    struct TCase {
        int HazardMode;
        double Distance;
        bool Draws;
    };
    const TCase cases[] = {
        {1, 54.99, true}, {1, 55, false}, {2, 54.99, true}, {2, 60, false}, {0, 10, false}, {3, 10, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.HazardMode) + " at " + std::to_string(c.Distance));
        Ship().HazardMode = c.HazardMode;
        Ship().StageLength = 50;
        Ship().Distance = c.Distance;
        EXPECT_EQ(SpawnDraws(), c.Draws);
    }
}

TEST_F(GroundStreamTest, WithoutAShipNothingHappens) {
    TPlayer* ship = Game.Player;
    Game.Player = nullptr;
    EXPECT_FALSE(SpawnDraws());
    Game.Player = ship;
}

}  // namespace

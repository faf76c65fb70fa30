#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/MovementRoll.hpp"

namespace {

struct TBands {
    const char* Name;
    int Band1;
    int Band2;
    // The last roll of each kind 0 .. 12; each kind starts just above the one before.
    std::vector<int> LastRoll;
};

// Worked out from g = B1 / 5, h = (B2 - B1) / 5, l = (1000 - B2) / 3, each rounded.
const TBands kBands[] = {
    // g 120, h 72, l 13 (13.33).
    {"new game", 600, 960, {120, 240, 360, 480, 600, 672, 744, 816, 888, 960, 973, 986, 1000}},
    // g 9, h 92, l 165.
    {"stage 15", 45, 505, {9, 18, 27, 36, 45, 137, 229, 321, 413, 505, 670, 835, 1000}},
    // g 9, h 72, l 198 (198.33): kind 11 ends at 801, which it includes.
    {"stage 20", 45, 405, {9, 18, 27, 36, 45, 117, 189, 261, 333, 405, 603, 801, 1000}},
    // g 121 (120.6 rounds up), h 79, l 1 (0.67): kind 12's interval is empty.
    {"rounding up", 603, 998, {121, 242, 363, 484, 603, 682, 761, 840, 919, 998, 999, 1000, 1000}},
};

}  // namespace

TEST(MovementRoll, EveryRollFallsIntoTheIntervalOfItsKind) {
    for (const TBands& bands : kBands) {
        SCOPED_TRACE(bands.Name);
        int first = 0;
        for (int kind = 0; kind < 13; ++kind) {
            const int last = bands.LastRoll[static_cast<size_t>(kind)];
            for (int m = first; m <= last; ++m)
                ASSERT_EQ(MovementKindFor(m, bands.Band1, bands.Band2), kind) << "m " << m;
            first = last + 1;
        }
        EXPECT_EQ(first, 1001);
    }
}

TEST(MovementRoll, NewGameBandsGiveKinds0To4TwelvePercentEach) {
    std::vector<int> counts(13, 0);
    for (int m = 0; m <= 1000; ++m)
        ++counts[static_cast<size_t>(MovementKindFor(m, 600, 960))];
    EXPECT_EQ(counts[0], 121);
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_EQ(counts[static_cast<size_t>(kind)], 120);
    for (int kind = 5; kind <= 9; ++kind)
        EXPECT_EQ(counts[static_cast<size_t>(kind)], 72);
    EXPECT_EQ(counts[10], 13);
    EXPECT_EQ(counts[11], 13);
    EXPECT_EQ(counts[12], 14);
}

/*
 * Checks the two rounding rules: half away from zero, and half to even.
 */
#include <gtest/gtest.h>

#include "engine/Core/Rounding.hpp"

TEST(Rounding, HalfAwayCountsNearHalvesAsHalves) {
    struct Case {
        double in;
        int out;
    } cases[] = {
        {0.0, 0},     {0.5, 1},       {1.5, 2},    {2.5, 3},      {-0.5, -1}, {-2.5, -3},
        {2.49996, 3}, {-2.49996, -3}, {2.4999, 2}, {-2.4999, -2}, {99.4, 99}, {-99.6, -100},
    };
    // 2.49996 is close enough below 2.5 to count as a half and rounds to 3, while 2.4999 is not
    // and stays 2.
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfAway(c.in), c.out) << c.in;
}

TEST(Rounding, HalfEvenRoundsTiesToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

/*
 * Checks the seeded random source: draws stay in [0, n), bounds of 0 or less give 0, equal seeds
 * repeat a sequence, and a saved state replays the draws that followed it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/Random.hpp"

TEST(Random, StaysInRangeAndNonPositiveGivesZero) {
    RandomSeed(7);
    for (int i = 0; i < 10000; ++i) {
        int r = Random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, SameSeedSameSequenceAndEveryValueReached) {
    auto draw = [](uint64_t seed) {
        RandomSeed(seed);
        std::vector<int> v;
        for (int i = 0; i < 200; ++i)
            v.push_back(Random(10));
        return v;
    };
    auto a = draw(42);
    EXPECT_EQ(a, draw(42));
    EXPECT_NE(a, draw(43));
    std::vector<int> seen(10, 0);
    for (int x : a)
        ++seen[static_cast<size_t>(x)];
    // 200 draws over 10 values average 20 each, so more than 5 of every value shows each one is
    // reached.
    for (int count : seen)
        EXPECT_GT(count, 5);
}

TEST(Random, RestoredStateRepeatsTheDrawsThatFollowedIt) {
    RandomSeed(5);
    Random(100);
    const uint64_t state = RandomState();
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random(1000));
    RandomSeed(99);
    SetRandomState(state);
    std::vector<int> again;
    for (int i = 0; i < 50; ++i)
        again.push_back(Random(1000));
    EXPECT_EQ(first, again);
    // After the 50 replayed draws the state has moved on from the saved value.
    EXPECT_NE(RandomState(), state);
}

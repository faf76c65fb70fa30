#include <gtest/gtest.h>

#include "platform/headless/TSteppedClock.hpp"

TEST(TSteppedClock, AdvancesByTicksAndRoundedSeconds) {
    TSteppedClock clock;
    EXPECT_EQ(clock.Frequency(), TSteppedClock::DefaultFrequency);
    clock.Advance(5);
    clock.AdvanceSeconds(1.0 / 120);
    EXPECT_EQ(clock.Ticks(), 5 + 10'000);
    clock.AdvanceSeconds(0.4 / TSteppedClock::DefaultFrequency);  // under half a tick
    EXPECT_EQ(clock.Ticks(), 10'005);
}

TEST(TSteppedClock, MillisecondsFollowTheCounterWithoutOverflowAndWrapAt32Bits) {
    struct Case {
        int64_t frequency;
        int64_t ticks;
        uint32_t expected;
    };
    const Case cases[] = {
        {1000, 1234, 1234u},
        {1'200'000, 1'200'000 * 3 + 1199, 3000u},  // truncates toward the earlier millisecond
        // A nanosecond counter after 300 days: ticks * 1000 would overflow 64 bits.
        {1'000'000'000, 300LL * 86400 * 1'000'000'000, static_cast<uint32_t>(300LL * 86400 * 1000)},
        // No counter: ticks are milliseconds, reported modulo 2^32 like the system clock.
        {0, (1LL << 32) + 7, 7u},
    };
    for (const Case& c : cases) {
        TSteppedClock clock(c.frequency, c.ticks);
        EXPECT_EQ(clock.Milliseconds(), c.expected) << "frequency " << c.frequency;
    }
}

TEST(TSteppedClock, WithoutCounterSecondsAdvanceMilliseconds) {
    TSteppedClock clock(0);
    clock.AdvanceSeconds(0.25);
    EXPECT_EQ(clock.Milliseconds(), 250u);
}

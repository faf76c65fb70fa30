#pragma once

#include <cstdint>

#include "engine/Core/Platform/Clock.hpp"

// A clock that moves only when told to, so that tests and the headless driver can replay every
// frame-timing rule exactly. With frequency 0 it plays a system without a high-resolution counter:
// its ticks are then milliseconds and Milliseconds() returns their low 32 bits.
class TSteppedClock : public IClock {
public:
    // A multiple of 120, 200 and 1000, so 1/120 s, 1/200 s and 1 ms are whole ticks.
    static constexpr int64_t DefaultFrequency = 1'200'000;

    // frequency >= 0; startTicks >= 0 (a start near 2^32 ms tests the millisecond clock's wrap).
    explicit TSteppedClock(int64_t frequency = DefaultFrequency, int64_t startTicks = 0);

    int64_t Ticks() const override { return m_ticks; }
    int64_t Frequency() const override { return m_frequency; }
    uint32_t Milliseconds() const override;

    // ticks >= 0: the clock never goes back.
    void Advance(int64_t ticks);
    // seconds >= 0, rounded to the nearest tick (of a millisecond with frequency 0).
    void AdvanceSeconds(double seconds);

private:
    int64_t m_frequency;
    int64_t m_ticks;
};

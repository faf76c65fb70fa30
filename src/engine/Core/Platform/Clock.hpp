#pragma once

#include <cstdint>

// A monotonic high-resolution counter. The desktop reads the system's steady clock; tests and the
// headless driver use a clock they step by hand, so every frame-timing rule can be replayed exactly.
class IClock {
public:
    virtual ~IClock() = default;
    // Counter value in ticks; never decreases.
    virtual int64_t Ticks() const = 0;
    // Ticks per second; constant for the life of the clock. 0 when the system has no high-resolution
    // counter: Ticks() is then meaningless and only Milliseconds() may be read.
    virtual int64_t Frequency() const = 0;
    // The system's millisecond clock, wrapping to 0 after 2^32 ms (about 49.7 days). A clock with a
    // counter derives it from Ticks(); a clock without one overrides this.
    virtual uint32_t Milliseconds() const {
        const int64_t ticks = Ticks();
        const int64_t frequency = Frequency();
        if (frequency <= 0)
            return 0;
        // Split the division so that ticks * 1000 cannot overflow on a fast counter.
        return static_cast<uint32_t>(ticks / frequency * 1000 + ticks % frequency * 1000 / frequency);
    }
};

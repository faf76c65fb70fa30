#pragma once

#include <cstdint>

// A monotonic high-resolution counter. The desktop reads the system's steady clock; tests and the
// headless driver use a clock they step by hand, so every frame-timing rule can be replayed exactly.
class IClock {
public:
    virtual ~IClock() = default;
    // Counter value in ticks; never decreases.
    virtual int64_t Ticks() const = 0;
    // Ticks per second; constant for the life of the clock.
    virtual int64_t Frequency() const = 0;
};

#pragma once

#include "engine/Core/Platform/Clock.hpp"

// The system's high-resolution counter and millisecond clock, read through SDL. Usable before and
// without SDL_Init.
class TSdlClock : public IClock {
public:
    int64_t Ticks() const override;
    int64_t Frequency() const override;
    uint32_t Milliseconds() const override;
};

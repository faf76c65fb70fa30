/*
 * Reads SDL's performance counter, its frequency and SDL's millisecond tick count for the clock
 * interface.
 */
#include "platform/sdl/TSdlClock.hpp"

#include <SDL.h>

int64_t TSdlClock::Ticks() const {
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t TSdlClock::Frequency() const {
    return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

uint32_t TSdlClock::Milliseconds() const {
    return SDL_GetTicks();
}

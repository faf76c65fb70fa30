#pragma once

#include <array>

#include "SoundBuffer.hpp"

// The room the sounds of play are heard in: a few early echoes, arriving at different times on the
// two sides, so shots and explosions have some width of their own wherever the game places them.
// Kept short and low, so a sound stays tight and the echoes are felt rather than heard.
namespace PlayRoom {
inline constexpr std::array<Reflection, 2> kLeft = {{{0.009, 0.35}, {0.023, 0.22}}};
inline constexpr std::array<Reflection, 2> kRight = {{{0.014, 0.35}, {0.029, 0.22}}};

// The mono sound in the room: stereo, longer by the last echo.
[[nodiscard]] inline SoundBuffer Place(const SoundBuffer& mono) {
    return mono.WithReflections(kLeft, kRight);
}
}  // namespace PlayRoom

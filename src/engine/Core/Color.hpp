#pragma once

#include <cstdint>

// Two colour layouts meet in the engine: picture and form colours are 0x00BBGGRR (low byte red) with
// system colours as 0xFF000000 + index; drawing colours are 0xAARRGGBB.

constexpr uint32_t BlackColor = 0xFF000000u;

constexpr uint32_t MakeARGB(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    return ((alpha & 0xFFu) << 24) | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}

// A 0x00BBGGRR colour becomes opaque 0xFFRRGGBB; any larger value (already ARGB, or -1) is kept.
uint32_t ColorToD3D(int64_t color);

// Resolves a system colour to its RGB value, then packs alpha with it as 0xAARRGGBB. The top byte of
// an ordinary colour is dropped.
uint32_t ColorToARGB(uint32_t color, uint8_t alpha);

// The desktop's value of a system colour index (0 .. 30) as 0x00BBGGRR; a fixed classic palette.
uint32_t SystemColor(int index);

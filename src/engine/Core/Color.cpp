#include "engine/Core/Color.hpp"

#include <array>
#include <cstddef>

namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return r | (g << 8) | (b << 16);
}

// Classic desktop scheme; the engine only needs some fixed value per index.
constexpr std::array<uint32_t, 31> kSystemColors = {
    Rgb(200, 200, 200),  // 0 scroll bar
    Rgb(0, 0, 0),        // 1 background
    Rgb(153, 180, 209),  // 2 active caption
    Rgb(191, 205, 219),  // 3 inactive caption
    Rgb(240, 240, 240),  // 4 menu
    Rgb(255, 255, 255),  // 5 window
    Rgb(100, 100, 100),  // 6 window frame
    Rgb(0, 0, 0),        // 7 menu text
    Rgb(0, 0, 0),        // 8 window text
    Rgb(0, 0, 0),        // 9 caption text
    Rgb(180, 180, 180),  // 10 active border
    Rgb(244, 247, 252),  // 11 inactive border
    Rgb(171, 171, 171),  // 12 application workspace
    Rgb(0, 120, 215),    // 13 highlight
    Rgb(255, 255, 255),  // 14 highlight text
    Rgb(240, 240, 240),  // 15 button face
    Rgb(160, 160, 160),  // 16 button shadow
    Rgb(109, 109, 109),  // 17 grey text
    Rgb(0, 0, 0),        // 18 button text
    Rgb(0, 0, 0),        // 19 inactive caption text
    Rgb(255, 255, 255),  // 20 button highlight
    Rgb(105, 105, 105),  // 21 3D dark shadow
    Rgb(227, 227, 227),  // 22 3D light
    Rgb(0, 0, 0),        // 23 info text
    Rgb(255, 255, 225),  // 24 info background
    Rgb(0, 0, 0),        // 25 (unused)
    Rgb(0, 102, 204),    // 26 hot light
    Rgb(185, 209, 234),  // 27 gradient active caption
    Rgb(215, 228, 242),  // 28 gradient inactive caption
    Rgb(0, 120, 215),    // 29 menu highlight
    Rgb(240, 240, 240),  // 30 menu bar
};

}  // namespace

uint32_t SystemColor(int index) {
    if (index < 0 || index >= static_cast<int>(kSystemColors.size()))
        return 0;
    return kSystemColors[static_cast<std::size_t>(index)];
}

uint32_t ColorToD3D(int64_t color) {
    if (color >= 0 && color <= 0x00FFFFFF) {
        auto c = static_cast<uint32_t>(color);
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    return static_cast<uint32_t>(color);
}

uint32_t ColorToARGB(uint32_t color, uint8_t alpha) {
    // System colours carry 0xFF in the top byte and the index below.
    if ((color & 0xFF000000u) == 0xFF000000u)
        color = SystemColor(static_cast<int>(color & 0xFFu));
    return MakeARGB(color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu, alpha);
}

/*
 * Maps a roll to a movement kind by walking thirteen consecutive intervals built from the two band
 * limits, returning the first interval that holds the roll.
 */
#include "game/enemies/MovementRoll.hpp"

#include <array>

#include "engine/Core/Rounding.hpp"

int MovementKindFor(int m, int band1, int band2) {
    const int g = RoundHalfEven(band1 / 5.0);
    const int h = RoundHalfEven((band2 - band1) / 5.0);
    const int l = RoundHalfEven((1000 - band2) / 3.0);
    // The upper end of each kind's interval; each starts just above the one before.
    const std::array<int, 13> upper = {g,         2 * g,         3 * g,         4 * g,         band1,
                                       band1 + h, band1 + 2 * h, band1 + 3 * h, band1 + 4 * h, band2,
                                       band2 + l, band2 + 2 * l, 1000};
    // For example, band1 500 and band2 800 give g 100, h 60 and l 67, so a roll of 550 falls in
    // 501 .. 560 and gives kind 5.
    int lower = 0;
    for (int kind = 0; kind < 13; ++kind) {
        if (lower <= m && m <= upper[kind])
            return kind;
        lower = upper[kind] + 1;
    }
    return 0;
}

#pragma once

#include <array>

// One ship's place in a formation: X offset from the formation's centre, start Y of the ship's
// centre (always above the screen) and the extra depth the kinds 5, 7, 10 and 11 add to Depth.
struct TFormationSlot {
    int OffsetX = 0;
    int StartY = 0;
    int DepthOffset = 0;
};

struct TFormation {
    // 1 .. 5 ships, in slots 0 .. Count - 1.
    int Count = 0;
    std::array<TFormationSlot, 5> Slots{};
};

// The twenty formations, by number. The stage's FormationRange makes the first 8, 11, 15 or all 20
// available.
extern const std::array<TFormation, 20> Formations;

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The HUD icon of a collected timed weapon, at the left edge of the screen above everything. It does
// not move or collide; its prize slot owns its place (see PrizeSlots.hpp).
class TPlayerPriz : public TSprite {
public:
    // Kind 1 (timed weapon) with variant 1 double gun, 2 heavy gun, 3 rapid gun shows that weapon's
    // prize picture; another kind gets no picture. (x, y) is its top-left corner. Game.Form1 must
    // exist.
    TPlayerPriz(TVeltoSprite& engine, int x, int y, int kind, int variant);
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// One tile of the slowly turning space behind the menus. Kind 0 shows "more" and turns 0.12 degrees
// per frame; kind 1 shows "more1" above it and turns twice as fast, so the two layers drift apart.
// The tiles turn about their own centres and never move.
class TTitleSpace : public TSprite {
public:
    TTitleSpace(TVeltoSprite& engine, int x, int y, int kind);

    void Move(float delta) override;

    int Kind = 0;
};

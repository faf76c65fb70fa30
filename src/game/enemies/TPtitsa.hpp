#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A comet: rises slowly from below the screen over everything and touches nothing. It leaves the
// comet count (Game.CometsReleased) when it has risen above Y = -100. Owned by the engine.
class TPtitsa : public TSprite {
public:
    // x, y: top-left corner.
    TPtitsa(TVeltoSprite& engine, double x, double y);

    void Move(float delta) override;

    // Frames since the last tile change.
    int Tick = 0;
};

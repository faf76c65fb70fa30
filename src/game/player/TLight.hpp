#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// One of the five twinkling lights of the menus (kinds 1 .. 5 show "light1" .. "light5"). It is dark
// for its wait, lights for 5 to 39 frames, then waits 1 to 500 frames and lights again. The first
// wait is 0 .. 599 frames; a first wait of 0 is never reached (the count starts at 1), so such a light
// stays dark.
class TLight : public TSprite {
public:
    // Hidden at creation; rolls the first wait.
    TLight(TVeltoSprite& engine, double x, double y, int kind);

    void Move(float delta) override;

    bool Glowing = false;
    // Frames counted since the light went dark.
    int Counter = 0;
    // Frames the light still shows while Glowing.
    int GlowFrames = 0;
    // The count at which the light comes on.
    int WaitFrames = 0;
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The turning hyperspace streak of a stage's intro and end. The shell fades its Alpha in and out;
// the streak itself only turns, 10 degrees a frame, wrapping from 350 to 0.
class THyper : public TSprite {
public:
    // Centred on centreX horizontally, top edge at y; invisible (Alpha 0) at first.
    THyper(TVeltoSprite& engine, double centreX, double y);

    void Move(float delta) override;
};

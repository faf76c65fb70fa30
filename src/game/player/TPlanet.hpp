#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A planet drifting past in play: one of twelve pictures, dimmed, scaled 0.5 .. 1.0, at a depth Z of
// 1 .. 10 that sets how strongly it follows the world's sideways shift. Below the screen it replaces
// itself with a new planet above the screen, so the number of planets stays the same.
class TPlanet : public TSprite {
public:
    // Draws from the shared generator in this order: picture, speed factor, Z, scale.
    TPlanet(TVeltoSprite& engine, double x, double y);

    // WARNING: a planet that leaves the screen frees itself and every other killed sprite at once,
    // inside the engine's move pass. Sprites killed earlier in the frame are gone when it returns;
    // nothing may keep using a sprite after killing it.
    void Move(float delta) override;

    // Share of the world's scroll speed: 0.5 .. 1.4.
    double SpeedFactor = 0;
};

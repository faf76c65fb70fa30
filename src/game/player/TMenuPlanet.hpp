#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A planet drifting down behind the menus. When it has left the bottom of the screen it hands over
// to a new planet above the screen and frees itself at once, so the menus always show one.
class TMenuPlanet : public TSprite {
public:
    // Rolls, in this order: the frame of "planets2", the fall speed, the drift.
    TMenuPlanet(TVeltoSprite& engine, double x, double y);

    // WARNING: a planet that replaces itself is deleted inside this call (the engine frees its dead
    // sprites at once); nothing may touch it afterwards.
    void Move(float delta) override;

    // Pixels per frame, 0.1 .. 0.4, doubled when moving.
    double FallSpeed = 0;
    // Pixels per frame sideways, -0.5 .. 0.5.
    double DriftX = 0;
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// What the cannons of stations, mega stations and islands share. The aim is the sprite's Angle in
// degrees, 90 straight down the screen; a sweeping cannon swings it to and fro, SweepLimit degrees at
// most from straight down.
class TSweepingCannon : public TSprite {
public:
    // One enemy bullet along the current aim from the muzzle.
    void Fire() const;

    // Its number in its station or island.
    int Index = 0;
    double SweepLimit = 90;
    // Degrees per frame, 0 .. 0.4; its sign is the sweep's direction.
    double SweepSpeed = 0;
    bool Sweeping = false;

protected:
    // x, y: top-left corner. The creation steps in their order: Random(5) for the sweep speed, then
    // Random(40) for the aim (70 .. 109); both draws are part of a replayable run.
    TSweepingCannon(TVeltoSprite& engine, const char* name, double x, double y, int z, int index);

    // One frame of the sweep, when the cannon sweeps.
    void SweepStep();
};

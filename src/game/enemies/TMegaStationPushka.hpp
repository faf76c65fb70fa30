#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// One of a mega station's six cannons. Its aim is its Angle in degrees, 90 straight down the screen; a
// sweeping cannon swings it between 0 and 180. The station places it every frame, fires it, advances its
// damage tile and kills it with itself. Cannons take no damage; player bullets stop on them.
class TMegaStationPushka : public TSprite {
public:
    // x, y: top-left corner. Draws Random(5) for the sweep speed (0 .. 0.4), then Random(40) for the
    // aim (70 .. 109).
    TMegaStationPushka(TVeltoSprite& engine, double x, double y, int index);

    void Move(float delta) override;
    void OnCollision(TSprite&, int, int) override {}

    int Index = 0;
    // Degrees away from straight down that the sweep does not reach.
    double SweepLimit = 90;
    // Degrees per frame; the sign is the direction.
    double SweepSpeed = 0;
    bool Sweeping = false;
};

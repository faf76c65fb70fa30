#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// One cannon of an island, numbered 1 .. 3 in the island group. It scrolls with the ground, may sweep
// its aim, and fires when the group's volley (FireIslandCannons) says so. Four player bullets destroy
// it whatever the weapon (its tiles 0 .. 3 show the damage): 30 points, and the group's flag for its
// number is cleared. Owned by the engine; the group refers to it while its flag is set.
class TIslandPushka : public TSprite {
public:
    // x, y: top-left corner; index: its number in the group. Draws its sweep speed, then its aim.
    TIslandPushka(TVeltoSprite& engine, double x, double y, int index);
    ~TIslandPushka() override;

    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;
    // One enemy bullet along the current aim from the muzzle.
    void Fire();

    int Index = 0;
    // Most degrees the aim swings away from straight down.
    double SweepLimit = 90;
    // Degrees per frame, 0 .. 0.4; its sign is the sweep's direction.
    double SweepSpeed = 0;
    bool Sweeping = false;
};

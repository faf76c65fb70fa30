#pragma once

#include "game/enemies/TSweepingCannon.hpp"

// One cannon of an island, numbered 1 .. 3 in the island group. It scrolls with the ground, may sweep
// its aim, and fires when the group's volley (FireIslandCannons) says so. Four player bullets destroy
// it whatever the weapon (its tiles 0 .. 3 show the damage): 30 points, and the group's flag for its
// number is cleared. Owned by the engine; the group refers to it while its flag is set.
class TIslandPushka : public TSweepingCannon {
public:
    // x, y: top-left corner; index: its number in the group. Draws its sweep speed, then its aim.
    TIslandPushka(TVeltoSprite& engine, double x, double y, int index);
    ~TIslandPushka() override;

    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;
};

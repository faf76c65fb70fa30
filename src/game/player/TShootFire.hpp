#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The muzzle flash of a shot: follows its muzzle on the ship, shows its four frames for 5 frames each
// and dies on its 20th frame. Never collides.
class TShootFire : public TSprite {
public:
    // follow: every creator passes 1; a flash with another value stands still and never ends.
    TShootFire(TVeltoSprite& engine, double x, double y, bool leftSide, int follow);

    void Move(float delta) override;

    // Belongs to the left muzzle, else to the right one.
    bool LeftSide = false;

private:
    int m_counter = 0;
    int m_follow = 0;
};

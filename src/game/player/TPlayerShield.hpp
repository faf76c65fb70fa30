#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The shield bubble. It follows the ship all stage long; "up" means shown and collidable while the
// ship itself is not collidable (the ship and the shield prize switch it). Created hidden; the ship
// makes it not collidable at once.
class TPlayerShield : public TSprite {
public:
    TPlayerShield(TVeltoSprite& engine, double x, double y);

    // Animates through its five frames, 14 frames each, and follows the ship.
    void Move(float delta) override;

private:
    int m_counter = 0;
};

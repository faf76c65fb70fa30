#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The gun overlay on the ship; its frame shows the weapon (0 basic and double gun, 1 rapid gun, 2
// heavy gun). The ship places it every frame; it never collides.
class TPlayerGun : public TSprite {
public:
    TPlayerGun(TVeltoSprite& engine, double x, double y, int frame);
};

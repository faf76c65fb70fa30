#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

class TBloodBack;

// The health bar of the heads-up display and its frame. Both sit at Z 510; the bar, created last,
// comes first among equal Z and is drawn first, so the frame lies over its edges. The bar's length is
// the tile width of the "blood" picture, which ShowHealth sets.
class TBlood : public TSprite {
public:
    // Creates the back first, then the bar.
    explicit TBlood(TVeltoSprite& engine);

    // Sets the bar's length to Round(health x 1.03) pixels, halves to even: 103 at full health.
    // Does nothing when the picture file has no "blood" picture.
    static void ShowHealth(int health);

    TBloodBack* Back = nullptr;
};

// The frame around the health bar.
class TBloodBack : public TSprite {
public:
    explicit TBloodBack(TVeltoSprite& engine);
};

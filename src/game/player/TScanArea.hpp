#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The invisible area around a dodging enemy ship that notices a player bullet coming. The ship moves
// it, reads Dodge and kills it when it dies.
class TScanArea : public TSprite {
public:
    // Centred on (centreX, centreY); the third argument is not used.
    TScanArea(TVeltoSprite& engine, double centreX, double centreY, int unused);

    // A player bullet found by the pixel test in the lower part of the area sets Dodge: +1 when it
    // passes on the left half or the centre, -1 on the right half. A contact by boxes alone (hit point
    // (0, 0)) records nothing.
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    int Unused = 0;
    // 0 none yet, +1 or -1 as above.
    int Dodge = 0;
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The ship's engine trail: hangs under the middle of the ship's bottom edge and cycles its 16 frames,
// 10 frames each. Created only by the ship; never collides.
class TShleif : public TSprite {
public:
    TShleif(TVeltoSprite& engine, double x, double y);

    void Move(float delta) override;

private:
    int m_counter = 0;
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A scrolling space layer of a stage. Kind 0 ("more", Z 0) is the far layer: it scrolls at the
// world's speed and shifts at half its sideways speed. Kind 2 ("more2", Z 50) is the near layer:
// 2.5 times the speed, the full shift. Three tiles of 599 pixels per kind form an endless loop.
class TMore : public TSprite {
public:
    TMore(TVeltoSprite& engine, int x, int y, int kind);

    void Move(float delta) override;

    int Kind = 0;
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The plate of an island: one of three looks, scrolling down with the ground at two thirds of the
// forward speed. Harmless to touch; when it reaches the last wall the island group stops being
// active and the plate hands its place in the ground stream on. Owned by the engine; the group
// (Game.Island.Back) refers to it until it is freed.
class TIslandBack : public TSprite {
public:
    // x, y: top-left corner. Draws its look from the shared generator.
    TIslandBack(TVeltoSprite& engine, double x, double y);
    ~TIslandBack() override;

    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    // The ship has crashed into this island's centre; it is hurt once per island.
    bool Crashed = false;
    // Y at creation, for the height of the successor in the stream.
    double StartY = 0;
};

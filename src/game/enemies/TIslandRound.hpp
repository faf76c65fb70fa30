#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The invisible solid centre of an island, the only part that hurts the ship: a crash costs 30 health
// once per island (the plate keeps the mark) and starts the ship's blinking. At the last wall it takes
// the island's remaining cannons with it. It also ends any prize it touches. Owned by the engine.
class TIslandRound : public TSprite {
public:
    // x, y: top-left corner, the plate's.
    TIslandRound(TVeltoSprite& engine, double x, double y);
    ~TIslandRound() override;

    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;
};

#pragma once

#include "game/enemies/TSweepingCannon.hpp"

// One of a station's four cannons. The station places it every frame, fires it, advances its damage
// tile and kills it with itself. Cannons take no damage; player bullets stop on them.
class TStationPushka : public TSweepingCannon {
public:
    TStationPushka(TVeltoSprite& engine, double x, double y, int index)
        : TSweepingCannon(engine, "stationpushka", x, y, 53, index) {}

    void Move(float) override { SweepStep(); }
    void OnCollision(TSprite&, int, int) override {}
};

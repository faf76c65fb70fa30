#pragma once

#include "game/enemies/TSweepingCannon.hpp"

// One of a mega station's six cannons: as a station's, carried, fired and killed by the mega station.
class TMegaStationPushka : public TSweepingCannon {
public:
    TMegaStationPushka(TVeltoSprite& engine, double x, double y, int index)
        : TSweepingCannon(engine, "stationpushka", x, y, 53, index) {}

    void Move(float) override { SweepStep(); }
    void OnCollision(TSprite&, int, int) override {}
};

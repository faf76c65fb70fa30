#pragma once

#include "game/enemies/TStationCore.hpp"

// A station's core; prizes that touch it end. It reaches its station through Game.CurrentStation.
class TFortRound : public TStationCore {
public:
    // centreX, centreY: where its centre starts.
    TFortRound(TVeltoSprite& engine, double centreX, double centreY)
        : TStationCore(engine, centreX, centreY) {}

    // Below Y 350 it lets the scroll speed recover, once.
    void Move(float delta) override;

private:
    TStationHull* Station() const override;
};

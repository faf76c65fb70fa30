#pragma once

#include "game/enemies/TStationCore.hpp"

// A mega station's core: as the station's, through Game.CurrentMegaStation, but prizes pass it, and
// the last wall ending a mega station counts one more station arrived.
class TMegaStationRound : public TStationCore {
public:
    // centreX, centreY: where its centre starts.
    TMegaStationRound(TVeltoSprite& engine, double centreX, double centreY)
        : TStationCore(engine, centreX, centreY) {}

    // Below Y 350 it lets the scroll speed recover, every frame.
    void Move(float delta) override;

private:
    TStationHull* Station() const override;
    void EndedByLastWall() override;
};

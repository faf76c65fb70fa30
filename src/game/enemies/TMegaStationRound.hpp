#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A mega station's invisible solid core: as the station's core, through Game.CurrentMegaStation, but
// prizes pass it, and the last wall ending a mega station counts one more station arrived.
class TMegaStationRound : public TSprite {
public:
    // centreX, centreY: where its centre starts.
    TMegaStationRound(TVeltoSprite& engine, double centreX, double centreY);

    // Below Y 350 it lets the scroll speed recover, every frame.
    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;
};

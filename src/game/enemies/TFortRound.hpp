#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A station's invisible solid core. The ship crashing into it is hurt once per station; the last wall
// below the screen ends the station with it; prizes that touch it end. The station places it every
// frame and kills it when destroyed. It reaches its station through Game.CurrentStation.
class TFortRound : public TSprite {
public:
    // centreX, centreY: where its centre starts.
    TFortRound(TVeltoSprite& engine, double centreX, double centreY);

    // Below Y 350 it lets the scroll speed recover, once.
    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;
};

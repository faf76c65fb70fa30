#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

class TStationHull;

// What the invisible solid cores of stations and mega stations share: the ship crashing into one is
// hurt once per station, and the last wall below the screen ends the station with its core. The
// station places its core every frame and kills it when destroyed.
class TStationCore : public TSprite {
public:
    void OnCollision(TSprite& other, int hitX, int hitY) final;

protected:
    // centreX, centreY: where its centre starts.
    TStationCore(TVeltoSprite& engine, double centreX, double centreY);

    // The station it belongs to: the current one of its kind; nullptr once that is gone.
    virtual TStationHull* Station() const = 0;
    // What else the last wall's end of the station brings.
    virtual void EndedByLastWall() {}
};

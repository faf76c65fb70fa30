#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

class TBombShleif;

// A meteorite of the ground stream: plain (type 0), burning (1) or icy (2, both with a trail). It
// tumbles down at its own speed, not the ground's, drifting towards a random point of the bottom edge
// that it reaches inside the screen wherever it started. Shot by either side, or striking a station,
// an island plate or an enemy ship, it explodes and asks the stream for its successor (the last wall
// retires it quietly the same way); rammed or touched by the shield it hurts (the shield excepted)
// and leaves the stream for good. A meteorite that a bullet, the ship or the shield destroys drops a
// prize. Owned by the engine; its trail lives and dies with it.
class TBomb : public TSprite {
public:
    // y: top edge at creation. Draws its start X, target X and fall speed from the shared generator
    // in that order. A type outside 0 .. 2 gets no picture and no trail.
    TBomb(TVeltoSprite& engine, double y, int meteorType);

    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    // Frames lived; drives the tile animation.
    int SpinTick = 0;
    // Pixels per frame downwards, 1.0 .. 1.9.
    double Fall = 0;
    // Pixels per frame sideways, on top of the world's shift.
    double Drift = 0;
    double StartY = 0;
    int MeteorType = 0;
    TBombShleif* Trail = nullptr;

private:
    void PlaceTrail();
    // Kills the trail and the meteorite.
    void End();
};

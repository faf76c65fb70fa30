#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A prize dropped by a destroyed meteorite: falls slowly with a looping animation, drifts with the
// world, and takes effect when the ship or its shield touches it (see TPriz.cpp for the effects). It is
// never removed for leaving the screen; it lives until picked up, ended by a ground object's round
// centre, or freed with the stage.
class TPriz : public TSprite {
public:
    // kind: a PrizeKind (1 .. 9). (x, y) is its top-left corner; extra is not used. Game.Form1 must
    // exist.
    TPriz(TVeltoSprite& engine, double x, double y, double extra, int kind);

    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    // What the prize does when taken (PrizeKind).
    int Kind = 0;
    // The last tile of the loop and the frames each tile shows.
    int LastFrame = 0;
    int FramePeriod = 1;

private:
    void TakeEffect();

    int m_counter = 0;
};

// The shared animation step of the prizes: the next tile every period frames, from lastFrame back to 0.
void StepPrizeAnimation(TSprite& prize, int& counter, int lastFrame, int period);

/*
 * Sets up a help-page prize whose last tile and tile period depend on its type; each Move hands
 * the sprite, its own counter, that tile and that period to the shared StepPrizeAnimation.
 */
#include "game/player/TMenuPriz.hpp"

#include <cassert>
#include <string>

#include "game/player/TPriz.hpp"
#include "game/shell/GameAssets.hpp"

TMenuPriz::TMenuPriz(TVeltoSprite& engine, double x, double y, double, int type) : TSprite(engine) {
    assert(type >= 1 && type <= 7);
    SetFrame(0);
    SetSpriteImage(*this, "priz" + std::to_string(type));
    // Types 1 .. 6 are the power-ups; 7 is the coin, with fewer tiles shown longer.
    LastFrame = type == 7 ? 5 : 8;
    FramePeriod = type == 7 ? 10 : 6;
    SetName("priz");
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(120);
    m_counter = 0;
}

void TMenuPriz::Move(float) {
    StepPrizeAnimation(*this, m_counter, LastFrame, FramePeriod);
}

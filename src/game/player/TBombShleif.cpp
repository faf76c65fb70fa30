/*
 * Builds a meteorite's trail with the flame or ice picture, semi-transparent, and its Move only
 * steps the tiles; placing and turning are left to its meteorite.
 */
#include "game/player/TBombShleif.hpp"

#include <cassert>

#include "game/shell/GameAssets.hpp"

TBombShleif::TBombShleif(TVeltoSprite& engine, double x, double y, int kind) : TSprite(engine) {
    assert(kind == 1 || kind == 2);
    SetSpriteImage(*this, kind == 1 ? "fireshleif" : "iceshleif");
    SetName("bombshleif");
    SetFrame(0);
    // It hangs from the meteorite: turning it keeps its bottom middle in place.
    RotationCenterX = 0.5f;
    RotationCenterY = 1.0f;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    m_counter = 0;
    SetAlpha(180);
    SetZ(60);
}

void TBombShleif::Move(float) {
    if (m_counter % 3 == 0) {
        // The counter is reset on each step, so steps fall on the first move and every third after
        // it, and tile 15 wraps to 0.
        SetFrame(Frame() == 15 ? 0 : Frame() + 1);
        m_counter = 0;
    }
    m_counter = m_counter + 1;
}

/*
 * Moves one tile of a scrolling space layer each frame by the world scroll, at rates set by its
 * kind, and recycles a tile that leaves the bottom.
 */
#include "game/player/TMore.hpp"

#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"

TMore::TMore(TVeltoSprite& engine, int x, int y, int kind) : TSprite(engine) {
    Kind = kind;
    SetName("more");
    if (kind == 0) {
        SetSpriteImage(*this, "more");
        SetZ(0);
    } else if (kind == 2) {
        SetSpriteImage(*this, "more2");
        SetZ(50);
    }
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
}

void TMore::Move(float) {
    const TWorldScroll scroll = WorldScroll();
    if (Kind == 0) {
        SetY(static_cast<float>(Y() + scroll.Speed));
        SetX(static_cast<float>(X() + scroll.DX * 0.5));
    } else if (Kind == 2) {
        SetY(static_cast<float>(Y() + scroll.Speed * 2.5));
        SetX(static_cast<float>(X() + scroll.DX));
    }
    // Past the bottom edge a tile goes back above the other two.
    if (Y() > 600)
        SetY(Y() - 1797);
}

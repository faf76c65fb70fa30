/*
 * An island plate keeps its start height, moves down at two thirds of the scroll speed and
 * sideways with the world, and only the last wall ends it.
 */
#include "game/enemies/TIslandBack.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/GroundReplacement.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

TIslandBack::TIslandBack(TVeltoSprite& engine, double x, double y) : TSprite(engine) {
    SetSpriteImage(*this, "ostrovbok");
    SetName("ostrovbok");
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    StartY = y;
    SetZ(69);
    Crashed = false;
    SetFrame(Random(3));
}

// The pointer is cleared only while it still names this plate, so a newer island's plate stays
// registered.
TIslandBack::~TIslandBack() {
    if (Game.Island.Back == this)
        Game.Island.Back = nullptr;
}

void TIslandBack::Move(float) {
    const TWorldScroll scroll = WorldScroll();
    // With scroll speed 3 the plate sinks 2 pixels a frame.
    SetY(static_cast<float>(Y() + scroll.Speed / 1.5));
    SetX(static_cast<float>(X() + scroll.DX));
}

void TIslandBack::OnCollision(TSprite& other, int, int) {
    if (&other != Game.LastWall)
        return;
    Game.Island.Active = false;
    // The stream is given both the creation and the current Y.
    ReplaceGroundObject(StartY, Y());
    Kill();
}

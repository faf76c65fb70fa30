/*
 * The wall is set up once and never changed here; other objects only collide with it.
 */
#include "game/enemies/TLastWall.hpp"

#include "game/shell/GameAssets.hpp"

TLastWall::TLastWall(TVeltoSprite& engine, double y) : TSprite(engine) {
    SetSpriteImage(*this, "lastwall");
    SetName("lastwall");
    SetFrame(0);
    Collidable = true;
    PixelCheck = true;
    Visible = false;
    SetZ(10);
    SetX(-300);
    SetY(static_cast<float>(y));
}

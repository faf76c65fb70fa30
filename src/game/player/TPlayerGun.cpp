/*
 * Builds the gun overlay sprite at Z 110, above the ship at 100 and below bullets at 120, with
 * collisions off.
 */
#include "game/player/TPlayerGun.hpp"

#include "game/shell/GameAssets.hpp"

TPlayerGun::TPlayerGun(TVeltoSprite& engine, double x, double y, int frame) : TSprite(engine) {
    SetName("playerguns");
    SetSpriteImage(*this, "playerguns");
    SetFrame(frame);
    Collidable = false;
    PixelCheck = true;
    RotationCenterX = 0.5f;
    RotationCenterY = 1.0f;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(110);
    Visible = true;
}

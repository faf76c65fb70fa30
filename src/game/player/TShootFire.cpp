/*
 * Builds the muzzle flash; when follow is 1 it stays on the ship's left or right muzzle, advances
 * a tile every 5 frames and is killed after tile 3.
 */
#include "game/player/TShootFire.hpp"

#include "game/player/TPlayer.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

TShootFire::TShootFire(TVeltoSprite& engine, double x, double y, bool leftSide, int follow)
    : TSprite(engine) {
    SetSpriteImage(*this, "shootfire");
    SetName("shootfire");
    SetFrame(0);
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    m_counter = 0;
    LeftSide = leftSide;
    m_follow = follow;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(130);
}

void TShootFire::Move(float) {
    // With any other follow value the flash stays where it was made and is not removed here.
    if (m_follow != 1)
        return;
    m_counter = m_counter + 1;
    if (const TPlayer* ship = Game.Player) {
        Angle = ship->Angle;
        SetX(ship->X() + (LeftSide ? 5 : 92));
        SetY(ship->Y() + 5);
    }
    if (m_counter % 5 == 0) {
        m_counter = 0;
        if (Frame() == 3) {
            Kill();
        } else {
            SetFrame(Frame() + 1);
        }
    }
    // Added after pinning to the ship, so WorldScroll's DX shifts the flash on top of its muzzle
    // position.
    SetX(static_cast<float>(X() + WorldScroll().DX));
}

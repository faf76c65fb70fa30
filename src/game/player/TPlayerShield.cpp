/*
 * Builds the half-transparent shield bubble, hidden at first, and each frame cycles its tiles and
 * copies the ship's angle and position, offset by (-4, -15).
 */
#include "game/player/TPlayerShield.hpp"

#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

TPlayerShield::TPlayerShield(TVeltoSprite& engine, double x, double y) : TSprite(engine) {
    SetName("shield");
    SetSpriteImage(*this, "shield");
    SetFrame(0);
    Collidable = true;
    PixelCheck = true;
    RotationCenterX = 0.5f;
    RotationCenterY = 1.0f;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(310);
    m_counter = 0;
    SetAlpha(130);
    Visible = false;
}

void TPlayerShield::Move(float) {
    // The first move already shows frame 1.
    if (m_counter % 14 == 0) {
        SetFrame(Frame() == 4 ? 0 : Frame() + 1);
        m_counter = 0;
    }
    m_counter = m_counter + 1;
    if (const TPlayer* ship = Game.Player) {
        SetX(ship->X() - 4);
        SetY(ship->Y() - 15);
        Angle = ship->Angle;
    }
}

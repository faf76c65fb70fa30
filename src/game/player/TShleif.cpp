/*
 * Builds the semi-transparent engine trail below the ship's Z; each frame it cycles its tiles and
 * pins itself under the ship.
 */
#include "game/player/TShleif.hpp"

#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

TShleif::TShleif(TVeltoSprite& engine, double x, double y) : TSprite(engine) {
    SetSpriteImage(*this, "shleif");
    SetName("playershleif");
    SetFrame(0);
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    m_counter = 0;
    SetAlpha(180);
    SetZ(50);
}

void TShleif::Move(float) {
    if (m_counter % 10 == 0) {
        SetFrame(Frame() == 15 ? 0 : Frame() + 1);
        m_counter = 0;
    }
    m_counter = m_counter + 1;
    // The ship's tile size: its Width and Height are taken from its picture's tile.
    if (const TPlayer* ship = Game.Player) {
        // Left edge 16 pixels left of the ship's centre, top 10 pixels above the ship's bottom
        // edge.
        SetX(ship->X() + ship->Width() / 2 - 16);
        SetY(ship->Y() + ship->Height() - 10);
    }
}

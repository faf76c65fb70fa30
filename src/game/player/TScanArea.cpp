/*
 * Builds an invisible collision area, alpha 0, centred on a point, which records on which side a
 * player bullet passes through it.
 */
#include "game/player/TScanArea.hpp"

#include "game/player/TPlayerPula.hpp"
#include "game/shell/GameAssets.hpp"

TScanArea::TScanArea(TVeltoSprite& engine, double centreX, double centreY, int) : TSprite(engine) {
    SetSpriteImage(*this, "scanarea");
    SetName("scanarea");
    SetFrame(0);
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    // Width and Height come from the picture set above, so the picture must be set before
    // centring.
    SetX(static_cast<float>(centreX - Width() / 2.0));
    SetY(static_cast<float>(centreY - Height() / 2.0));
    Collidable = true;
    PixelCheck = true;
    Unused = 0;
    Dodge = 0;
    SetAlpha(0);
    SetZ(60);
}

void TScanArea::OnCollision(TSprite& other, int, int hitY) {
    const auto* bullet = dynamic_cast<const TPlayerPula*>(&other);
    if (!bullet || hitY <= 0.5)
        return;
    Dodge = X() + Width() / 2.0 - bullet->X() >= 0 ? 1 : -1;
}

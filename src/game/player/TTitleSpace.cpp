/*
 * Sets up one menu-background tile that turns about its centre, then adds a fixed angle step for
 * its kind on each frame.
 */
#include "game/player/TTitleSpace.hpp"

#include "game/shell/GameImage.hpp"

TTitleSpace::TTitleSpace(TVeltoSprite& engine, int x, int y, int kind) : TSprite(engine), Kind(kind) {
    if (TImageListItem* image = GameImage(kind == 0 ? "more" : "more1"))
        SetImage(image);
    SetName("titlespace");
    SetZ(kind == 0 ? 0 : 10);
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
}

void TTitleSpace::Move(float /*delta*/) {
    // Delta is unused, so the turning speed follows the frame count.
    Angle += Kind == 0 ? 0.12f : 0.24f;
}

/*
 * Places the hyperspace streak and spins it about its middle, one step per Move.
 */
#include "game/player/THyper.hpp"

#include "game/shell/GameAssets.hpp"

THyper::THyper(TVeltoSprite& engine, double centreX, double y) : TSprite(engine) {
    SetSpriteImage(*this, "hyper");
    SetName("hyper");
    SetY(static_cast<float>(y));
    SetZ(90);
    SetAlpha(0);
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    // X is set only after the picture is loaded, since centring needs its Width.
    SetX(static_cast<float>(centreX - Width() / 2.0));
    SetFrame(0);
}

void THyper::Move(float) {
    Angle = Angle + 10;
    if (Angle == 360)
        Angle = 0;
}

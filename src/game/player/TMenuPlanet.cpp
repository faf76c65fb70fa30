#include "game/player/TMenuPlanet.hpp"

#include "engine/Core/Random.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/shell/GameImage.hpp"

TMenuPlanet::TMenuPlanet(TVeltoSprite& engine, double x, double y) : TSprite(engine) {
    if (TImageListItem* image = GameImage("planets2"))
        SetImage(image);
    SetFrame(Random(8));
    FallSpeed = (Random(4) + 1) / 10.0;
    DriftX = (Random(11) - 5) / 10.0;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetName("planet");
    SetZ(15);
    SetAlpha(255);
    SetRed(150);
    SetGreen(150);
    SetBlue(150);
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
}

void TMenuPlanet::Move(float /*delta*/) {
    SetY(static_cast<float>(Y() + FallSpeed * 2));
    SetX(static_cast<float>(X() + DriftX));
    if (Y() > 600) {
        // The new planet starts as far above the screen as this one is below its bottom, and then
        // some more; X is rolled first.
        const int x = Random(700);
        const double y = Y() - 600 - Random(500);
        new TMenuPlanet(Engine(), x, y);
        Kill();
        Engine().FreeDead();
    }
}

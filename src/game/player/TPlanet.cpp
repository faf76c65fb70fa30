#include "game/player/TPlanet.hpp"

#include "engine/Core/Random.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"

TPlanet::TPlanet(TVeltoSprite& engine, double x, double y) : TSprite(engine) {
    // Pictures 0 .. 3 are the big planets, 4 .. 11 the small ones.
    const int k = Random(12);
    if (k > 3) {
        SetSpriteImage(*this, "planets2");
        SetFrame(k - 4);
    } else {
        SetSpriteImage(*this, "planets1");
        SetFrame(k);
    }
    SetName("planet");
    SpeedFactor = (Random(10) + 5) / 10.0;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(Random(10) + 1);
    SetRed(150);
    SetGreen(150);
    SetBlue(150);
    SetAlpha(255);
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    const float scale = static_cast<float>(Random(6) / 10.0 + 0.5);
    ScaleX = scale;
    ScaleY = scale;
}

void TPlanet::Move(float) {
    const TWorldScroll scroll = WorldScroll();
    SetY(static_cast<float>(Y() + scroll.Speed * SpeedFactor));
    // Planets at Z 5 and above take Z / 10 of the sideways shift, those below Z 5 all of it.
    if (Z() < 5) {
        SetX(static_cast<float>(X() + scroll.DX));
    } else {
        SetX(static_cast<float>(X() + scroll.DX * (Z() / 10.0)));
    }
    if (Y() > 600) {
        // The new position is drawn X first.
        const int newX = Random(900) - 100;
        const double newY = Y() - 1000 - Random(600);
        new TPlanet(Engine(), newX, newY);
        // Freeing deletes this planet: nothing of it may be touched afterwards.
        TVeltoSprite& engine = Engine();
        Kill();
        engine.FreeDead();
    }
}

/*
 * Drives a menu light through dark and glowing spells, both counted in Move calls, with their
 * lengths rolled from the shared generator.
 */
#include "game/player/TLight.hpp"

#include <string>

#include "engine/Core/Random.hpp"
#include "game/shell/GameImage.hpp"

TLight::TLight(TVeltoSprite& engine, double x, double y, int kind) : TSprite(engine) {
    if (TImageListItem* image = GameImage("light" + std::to_string(kind)))
        SetImage(image);
    SetName("light");
    SetZ(700);
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    Visible = false;
    WaitFrames = Random(600);
}

void TLight::Move(float /*delta*/) {
    Counter = Counter + 1;
    if (Counter == WaitFrames) {
        GlowFrames = Random(35) + 5;
        Glowing = true;
        Visible = true;
    }
    // The frame that lights the light already counts as one of its glowing frames.
    if (Glowing) {
        GlowFrames = GlowFrames - 1;
        if (GlowFrames == 0) {
            // Counter restarts at 0 and this wait is at least 1, so it is always reached: a wait
            // of 1 lights the light on the very next Move.
            WaitFrames = Random(500) + 1;
            Glowing = false;
            Counter = 0;
            Visible = false;
        }
    }
}

#include "game/enemies/TMegaStationPushka.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/StationCannons.hpp"
#include "game/shell/GameAssets.hpp"

// The creation steps in their order; the two Random draws are part of a replayable run.
TMegaStationPushka::TMegaStationPushka(TVeltoSprite& engine, double x, double y, int index)
    : TSprite(engine) {
    SetSpriteImage(*this, "fortpushki");
    SetName("stationpushka");
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(53);
    SweepLimit = 90;
    SweepSpeed = Random(5) / 10.0;
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    Index = index;
    SetFrame(0);
    Angle = static_cast<float>(Random(40) + 70);
}

void TMegaStationPushka::Move(float) {
    if (Sweeping)
        SweepCannonAim(Angle, SweepSpeed, SweepLimit);
}

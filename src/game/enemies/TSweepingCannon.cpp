/*
 * Creates a cannon sprite with a random sweep speed and starting aim. It fires through
 * FireStationCannon and sweeps through SweepCannonAim, which is given the aim, speed and limit.
 */
#include "game/enemies/TSweepingCannon.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/StationCannons.hpp"
#include "game/shell/GameAssets.hpp"

TSweepingCannon::TSweepingCannon(TVeltoSprite& engine, const char* name, double x, double y, int z, int index)
    : TSprite(engine) {
    SetSpriteImage(*this, "fortpushki");
    SetName(name);
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(z);
    SweepLimit = 90;
    // Random(5) gives 0 .. 4, which becomes 0 .. 0.4 degrees a frame.
    SweepSpeed = Random(5) / 10.0;
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    Index = index;
    SetFrame(0);
    Angle = static_cast<float>(Random(40) + 70);
}

void TSweepingCannon::Fire() const {
    FireStationCannon(*this);
}

void TSweepingCannon::SweepStep() {
    if (Sweeping)
        SweepCannonAim(Angle, SweepSpeed, SweepLimit);
}

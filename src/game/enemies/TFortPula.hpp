#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The enemy bullet that ships, stations, mega stations and island cannons fire alike. Type 0, 1 or 2
// (damage 5, 7 or 12 to the player; type 2 blinks). It flies along Heading, falls with the ground's
// scroll and shifts with the world, and dies outside -10 .. 800 by -10 .. 600 or on the first player,
// shield or meteorite it meets; enemy ships, stations and islands let it pass.
class TFortPula : public TSprite {
public:
    // x, y: top-left corner. heading: degrees, 0 points right, -90 straight down. speed: half the
    // pixels per frame (Velocity is twice it). A bullet type outside 0 .. 2 gets no picture and does
    // no damage.
    TFortPula(TVeltoSprite& engine, double x, double y, double heading, double speed, int bulletType);

    void Move(float delta) override;
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    // Pixels per frame.
    double Velocity = 0;
    double Heading = 0;
    int BulletType = 0;
    int BlinkCounter = 0;
};

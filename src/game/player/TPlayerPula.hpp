#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A bullet of the player's guns. Kind 1 (basic and double gun), 2 (rapid gun) or 3 (heavy gun, two
// animation frames); every kind is named "playerpula". It flies along Heading, shifts with the world
// and dies above the top edge (Y < -10) or on the first target that stops it. The target decides its
// own damage from Game.WeaponLevel.
class TPlayerPula : public TSprite {
public:
    // heading: degrees, 0 straight up, positive clockwise. A kind outside 1 .. 3 gets no picture and
    // no speed.
    TPlayerPula(TVeltoSprite& engine, double x, double y, int kind, double heading);

    void Move(float delta) override;
    // Meteorites stop the bullet; ships, stations and cannons stop it with an explosion of the bullet's
    // kind at its top-left corner; anything else lets it pass.
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    int Kind = 0;
    double Heading = 0;
    // Pixels per frame.
    double Speed = 0;

private:
    int m_counter = 0;
};

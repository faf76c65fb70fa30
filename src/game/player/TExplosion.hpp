#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// One explosion: plays its picture's tiles once, 6 frames each, then kills itself. It slides sideways
// with the world but stays where it is against the vertical scroll. Never collides. Start explosions
// through ExplosionAt, which also plays their sound.
class TExplosion : public TSprite {
public:
    // Kinds 0 .. 7 (see TExplosion.cpp for their pictures); centred on (x, y). Game.Form1 must exist.
    TExplosion(TVeltoSprite& engine, double x, double y, int kind);

    void Move(float delta) override;

    // The last tile shown before the explosion ends.
    int LastFrame = 0;

private:
    int m_counter = 1;
};

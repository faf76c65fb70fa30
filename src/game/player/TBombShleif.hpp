#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// The flame or ice trail of a burning or icy meteorite: cycles its 16 tiles, 3 frames each. It does
// not move itself: its meteorite places and turns it every frame and kills it with itself. Never
// collides.
class TBombShleif : public TSprite {
public:
    // Kind 1 a flame ("fireshleif"), 2 ice ("iceshleif"); (x, y) its top-left corner. Game.Form1
    // must exist.
    TBombShleif(TVeltoSprite& engine, double x, double y, int kind);

    void Move(float delta) override;

private:
    int m_counter = 0;
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// A prize shown on a help page: loops its animation in place; it neither falls nor collides.
class TMenuPriz : public TSprite {
public:
    // Types 1 .. 7 ("priz1" .. "priz7" of the menu pictures); (x, y) its top-left corner; extra is not
    // used. Game.Form1 must exist.
    TMenuPriz(TVeltoSprite& engine, double x, double y, double extra, int type);

    void Move(float delta) override;

    int LastFrame = 0;
    int FramePeriod = 1;

private:
    int m_counter = 0;
};

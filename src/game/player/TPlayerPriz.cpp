#include "game/player/TPlayerPriz.hpp"

#include <cassert>
#include <string>

#include "game/shell/GameAssets.hpp"

TPlayerPriz::TPlayerPriz(TVeltoSprite& engine, int x, int y, int kind, int variant) : TSprite(engine) {
    SetName("priz1");
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(400);
    Visible = true;
    SetFrame(0);
    // A timed weapon's icon is the prize's own picture: "priz1" .. "priz3". Other kinds have none.
    if (kind == 1) {
        assert(variant >= 1 && variant <= 3);
        SetSpriteImage(*this, "priz" + std::to_string(variant));
    }
}

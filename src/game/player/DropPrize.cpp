#include "game/player/DropPrize.hpp"

#include "engine/Core/Random.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TPriz.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// Out of 800 rolls: 51 double guns, 50 each of heavy gun, shield, rapid gun and heart, one extra life,
// and 548 coins of three looks.
int RollPrizeKind() {
    const int e = Random(800);
    if (e <= 50)
        return 1;
    if (e <= 100)
        return 2;
    if (e <= 150)
        return 3;
    if (e <= 200)
        return 4;
    if (e <= 250)
        return 5;
    if (e == 251)
        return 6;
    return 7 + Random(3);
}

void DropPrize(double x, double y, double extra) {
    new TPriz(*Game.Form1->VeltoSprite1, x, y, extra, RollPrizeKind());
}

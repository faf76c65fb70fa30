#include "game/player/DropPrize.hpp"

#include "engine/Core/Random.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TPriz.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// Out of 800 rolls: 51 double guns, 50 each of heavy gun, shield, rapid gun and heart, one extra life,
// and 548 coins of three looks.
PrizeKind::TPrizeKind RollPrizeKind() {
    const int e = Random(800);
    if (e <= 50)
        return PrizeKind::DoubleGun;
    if (e <= 100)
        return PrizeKind::HeavyGun;
    if (e <= 150)
        return PrizeKind::Shield;
    if (e <= 200)
        return PrizeKind::RapidGun;
    if (e <= 250)
        return PrizeKind::Heart;
    if (e == 251)
        return PrizeKind::ExtraLife;
    // The coin's look is the only thing the second roll picks.
    return static_cast<PrizeKind::TPrizeKind>(PrizeKind::Money1 + Random(3));
}

void DropPrize(double x, double y, double extra) {
    new TPriz(*Game.Form1->VeltoSprite1, x, y, extra, RollPrizeKind());
}

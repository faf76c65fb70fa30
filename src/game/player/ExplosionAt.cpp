#include "game/player/ExplosionAt.hpp"

#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TExplosion.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

void ExplosionAt(int kind, double x, double y) {
    if (!(0 < x && x < 800 && 0 < y && y < 600))
        return;
    // Only kinds with a picture make an explosion; a caller asking for another is mistaken, and rather
    // than an invisible sprite it gets nothing at all.
    if (kind < 0 || kind > 7)
        return;
    PlayGameSound(kind == 0 ? "bombexp" : "miniexp", x);
    new TExplosion(*Game.Form1->VeltoSprite1, x, y, kind);
}

#include "game/enemies/IslandFactory.hpp"

#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/enemies/TIslandBack.hpp"
#include "game/enemies/TIslandPushka.hpp"
#include "game/enemies/TIslandRound.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

struct TCannonOffset {
    double DX;
    double DY;
};

// Cannon positions from the plate's top-left corner, by the island's number of cannons: one in the
// middle, two side by side, or three in a triangle pointing down.
constexpr TCannonOffset kLayouts[3][3] = {
    {{60, 75}},
    {{32, 75}, {82, 75}},
    {{60, 95}, {32, 50}, {82, 50}},
};

}  // namespace

void BuildIsland(TIslandState& island, int cannons, double x, double y) {
    // A plate hands its slot on before its centre reaches the wall, so cannons of the previous island
    // (by then below the screen) may still be about. They go now: left in the group, they would keep
    // flags of this island's numbers, and the old centre would take this island's cannons with it.
    for (int index = 1; index <= 3; ++index) {
        if (!island.CannonAlive(index))
            continue;
        island.Cannon(index)->Kill();
        island.CannonAlive(index) = false;
    }
    TVeltoSprite& engine = *Game.Form1->VeltoSprite1;
    island.Back = new TIslandBack(engine, x, y);
    island.Centre = new TIslandRound(engine, x, y);
    const bool sweeping = Game.Player && Game.Player->IslandFireMode >= 3;
    const int n = cannons < 1 ? 0 : cannons > 3 ? 3 : cannons;
    for (int index = 1; index <= n; ++index) {
        const TCannonOffset& at = kLayouts[n - 1][index - 1];
        auto* cannon = new TIslandPushka(engine, x + at.DX, y + at.DY, index);
        cannon->Sweeping = sweeping;
        island.Cannon(index) = cannon;
        island.CannonAlive(index) = true;
    }
    island.Active = true;
    Game.Form1->IslandCannonTurn = 1;
    island.FireCounter = 0;
}

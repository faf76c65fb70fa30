#include "game/enemies/IslandVolley.hpp"

#include "game/enemies/TIslandPushka.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

// Modes 1 and 3: one cannon per volley in turn. A destroyed cannon's turn still passes, silent.
void FireInTurn(TIslandState& island, int cannons) {
    int& turn = Game.Form1->IslandCannonTurn;
    if (turn >= 1 && turn <= 3 && island.CannonAlive(turn)) {
        PlayGameSound("enemyshot");
        island.Cannon(turn)->Fire();
    }
    turn = turn + 1;
    if (turn > cannons)
        turn = 1;
}

// Modes 2 and 4: every intact cannon at once, with one shot sound for the volley.
void FireTogether(TIslandState& island) {
    const bool anyAlive = island.CannonAlive1 || island.CannonAlive2 || island.CannonAlive3;
    if (anyAlive)
        PlayGameSound("enemyshot");
    for (int index = 1; index <= 3; ++index) {
        if (island.CannonAlive(index))
            island.Cannon(index)->Fire();
    }
}

}  // namespace

void FireIslandCannons(TIslandState& island) {
    const TPlayer* ship = Game.Player;
    if (!ship)
        return;
    switch (ship->IslandFireMode) {
        case 1:
        case 3:
            FireInTurn(island, ship->IslandCannons);
            break;
        case 2:
        case 4:
            FireTogether(island);
            break;
        default:
            break;
    }
}

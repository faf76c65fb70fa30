/*
 * Ties the shared station core to the mega station: its station is Game.CurrentMegaStation, and
 * below Y 350 it releases the ship's scroll.
 */
#include "game/enemies/TMegaStationRound.hpp"

#include "game/enemies/TMegaStation.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"

void TMegaStationRound::Move(float) {
    if (Y() > 350)
        ReleaseStationScroll();
}

TStationHull* TMegaStationRound::Station() const {
    return Game.CurrentMegaStation;
}

void TMegaStationRound::EndedByLastWall() {
    if (TPlayer* player = Game.Player)
        player->StationsSpawned = player->StationsSpawned + 1;
}

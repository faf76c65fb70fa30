/*
 * The core finds its station through the game's current station and, once it is low enough on
 * screen, releases the station scroll.
 */
#include "game/enemies/TFortRound.hpp"

#include "game/enemies/TStation.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"

void TFortRound::Move(float) {
    const TPlayer* player = Game.Player;
    if (player && Y() > 350 && player->StationPresent)
        ReleaseStationScroll();
}

TStationHull* TFortRound::Station() const {
    return Game.CurrentStation;
}

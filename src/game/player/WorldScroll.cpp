/*
 * Reads the ship's scroll speed and drift, or zero for both without a ship.
 */
#include "game/player/WorldScroll.hpp"

#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"

TWorldScroll WorldScroll() {
    if (!Game.Player)
        return {};
    return {Game.Player->ScrollSpeed, Game.Player->ScrollDX};
}

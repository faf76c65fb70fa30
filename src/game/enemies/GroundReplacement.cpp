/*
 * Spawns a departing ground object's successor, shifted up by its remaining distance to the last
 * wall.
 */
#include "game/enemies/GroundReplacement.hpp"

#include "game/enemies/GroundStream.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/shell/GameGlobals.hpp"

void ReplaceGroundObject(double startY, double y) {
    if (!Game.LastWall)
        return;
    SpawnGroundObject(startY - (Game.LastWall->Y() - y));
}

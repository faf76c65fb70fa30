/*
 * Creates the last wall at height y on the given engine and returns its raw pointer.
 */
#include "game/enemies/LastWallFactory.hpp"

#include "game/enemies/TLastWall.hpp"

TLastWall* CreateLastWall(TVeltoSprite& engine, double y) {
    return new TLastWall(engine, y);
}

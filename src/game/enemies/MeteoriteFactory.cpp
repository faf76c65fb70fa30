/*
 * Creates a meteorite of the given type at height y on the engine and returns it.
 */
#include "game/enemies/MeteoriteFactory.hpp"

#include "game/enemies/TBomb.hpp"

TBomb* CreateBomb(TVeltoSprite& engine, double y, int type) {
    return new TBomb(engine, y, type);
}

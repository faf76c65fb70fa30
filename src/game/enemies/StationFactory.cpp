/*
 * Builds each of the two ground bosses with new and hands back the pointer; the engine it is given
 * owns the sprite.
 */
#include "game/enemies/StationFactory.hpp"

#include "game/enemies/TMegaStation.hpp"
#include "game/enemies/TStation.hpp"

TStation* CreateStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints) {
    return new TStation(engine, x, y, image, cannonMode, hitPoints);
}

TMegaStation* CreateMegaStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode,
                                int hitPoints) {
    return new TMegaStation(engine, x, y, image, cannonMode, hitPoints);
}

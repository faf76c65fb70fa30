/*
 * Creates a wave director on the given engine and returns its raw pointer.
 */
#include "game/enemies/EnemySeriesFactory.hpp"

#include "game/enemies/TEnemySeries.hpp"

TEnemySeries* CreateEnemySeries(TVeltoSprite& engine) {
    return new TEnemySeries(engine);
}

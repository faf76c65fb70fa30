/*
 * Sorts a touched sprite into a bullet target by testing its dynamic type: bombs first, then the
 * six ship, station and cannon classes; anything else lets the bullet pass.
 */
#include "game/enemies/BulletTargets.hpp"

#include "game/enemies/TBomb.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TIslandPushka.hpp"
#include "game/enemies/TMegaStation.hpp"
#include "game/enemies/TMegaStationPushka.hpp"
#include "game/enemies/TStation.hpp"
#include "game/enemies/TStationPushka.hpp"

TBulletTarget ClassifyBulletTarget(const TSprite& other) {
    // Tested before the solid classes, so a sprite matching both counts as a meteorite.
    if (dynamic_cast<const TBomb*>(&other))
        return TBulletTarget::Meteorite;
    if (dynamic_cast<const TEnemyShip*>(&other) || dynamic_cast<const TIslandPushka*>(&other) ||
        dynamic_cast<const TStation*>(&other) || dynamic_cast<const TStationPushka*>(&other) ||
        dynamic_cast<const TMegaStation*>(&other) || dynamic_cast<const TMegaStationPushka*>(&other))
        return TBulletTarget::Solid;
    return TBulletTarget::None;
}

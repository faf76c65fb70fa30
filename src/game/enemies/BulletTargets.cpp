#include "game/enemies/BulletTargets.hpp"

#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TMegaStation.hpp"
#include "game/enemies/TMegaStationPushka.hpp"
#include "game/enemies/TStation.hpp"
#include "game/enemies/TStationPushka.hpp"

// TODO: the other enemy classes join this list as they land (meteorite: TBomb; solid: TIslandPushka).
TBulletTarget ClassifyBulletTarget(const TSprite& other) {
    if (dynamic_cast<const TEnemyShip*>(&other) || dynamic_cast<const TStation*>(&other) ||
        dynamic_cast<const TStationPushka*>(&other) || dynamic_cast<const TMegaStation*>(&other) ||
        dynamic_cast<const TMegaStationPushka*>(&other))
        return TBulletTarget::Solid;
    return TBulletTarget::None;
}

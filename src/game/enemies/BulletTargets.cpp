#include "game/enemies/BulletTargets.hpp"

#include "game/enemies/TBomb.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TIslandPushka.hpp"

// TODO: the station classes join this list as they land (solid: TStation, TStationPushka,
// TMegaStation, TMegaStationPushka).
TBulletTarget ClassifyBulletTarget(const TSprite& other) {
    if (dynamic_cast<const TBomb*>(&other))
        return TBulletTarget::Meteorite;
    if (dynamic_cast<const TEnemyShip*>(&other) || dynamic_cast<const TIslandPushka*>(&other))
        return TBulletTarget::Solid;
    return TBulletTarget::None;
}

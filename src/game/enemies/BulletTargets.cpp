#include "game/enemies/BulletTargets.hpp"

#include "game/enemies/TEnemyShip.hpp"

// TODO: the other enemy classes join this list as they land (meteorite: TBomb; solid: TStation,
// TStationPushka, TMegaStation, TMegaStationPushka, TIslandPushka).
TBulletTarget ClassifyBulletTarget(const TSprite& other) {
    if (dynamic_cast<const TEnemyShip*>(&other))
        return TBulletTarget::Solid;
    return TBulletTarget::None;
}

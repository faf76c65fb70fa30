#include "game/enemies/BulletTargets.hpp"

// TODO: the enemy classes join this list as they land (meteorite: TBomb; solid: TStation,
// TStationPushka, TMegaStation, TMegaStationPushka, TEnemyShip, TIslandPushka).
TBulletTarget ClassifyBulletTarget(const TSprite&) { return TBulletTarget::None; }

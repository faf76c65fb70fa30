#pragma once

#include "game/enemies/EnemyBulletType.hpp"

// What the player's ship loses (TPlayer::TakeDamage) from each thing that hurts it: the one table of
// them. Health is 100 when full.
namespace ShipDamage {
// An enemy ship rammed.
constexpr int EnemyRam = 30;
// The core of a station or mega station, or an island's round centre, run into.
constexpr int GroundCrash = 30;
// A meteorite rammed.
constexpr int BombHit = 10;

// An enemy bullet of a type (TFortPula::BulletType); 0 for a number that is no type.
constexpr int EnemyBullet(int bulletType) {
    switch (bulletType) {
        case EnemyBulletType::Plain:
            return 5;
        case EnemyBulletType::Strong:
            return 7;
        case EnemyBulletType::Blinking:
            return 12;
        default:
            return 0;
    }
}
}  // namespace ShipDamage

/*
 * Implements the parts that station cannons share, other than the volley: the aim sweep, one shot,
 * the bullet damage and the crash into a core. The caller keeps each station's aim, sweep speed
 * and crash flag and passes them in.
 */
#include "game/enemies/StationCannons.hpp"

#include <cmath>
#include <numbers>

#include "game/enemies/EnemyBulletType.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/ShipDamage.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/WeaponDamage.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

void SweepCannonAim(float& aim, double& sweepSpeed, double sweepLimit) {
    // The step is tested before it is taken. For example, aim 100, speed 2 and limit 12 give |100
    // - 90 + 2| = 12, so speed turns to -2 and aim stays at 100.
    if (std::abs(aim - 90.0 + sweepSpeed) >= sweepLimit) {
        sweepSpeed = -sweepSpeed;
        return;
    }
    aim = static_cast<float>(aim + sweepSpeed);
}

void FireStationCannon(const TSprite& cannon) {
    const double a = cannon.Angle;
    // Bullet headings count counter-clockwise, the cannon's aim clockwise on screen.
    new TFortPula(cannon.Engine(), cannon.X() + 11 + 30 * std::cos(Radians(a)),
                  cannon.Y() - 5 + 30 * std::sin(Radians(a)), -a, 2, EnemyBulletType::Plain);
}

int StationHitDamage() {
    return PlayerBulletDamage(Game.WeaponLevel);
}

void CrashIntoStationCore(const TSprite& core, bool* crashed, int hitX, int hitY) {
    TPlayer* player = Game.Player;
    if (!player || Game.Blinking || !crashed || *crashed)
        return;
    *crashed = true;
    ExplosionAt(0, core.X() + hitX, core.Y() + hitY);
    player->TakeDamage(ShipDamage::GroundCrash);
    Game.Blinking = true;
    player->BlinkFrames = 1;
}

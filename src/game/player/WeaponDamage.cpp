#include "game/player/WeaponDamage.hpp"

int PlayerBulletDamage(int weaponLevel) {
    // The basic and the double gun share the lightest shot.
    if (weaponLevel <= WeaponLevel::DoubleGun)
        return 10;
    if (weaponLevel == WeaponLevel::HeavyGun)
        return 15;
    if (weaponLevel == WeaponLevel::RapidGun)
        return 20;
    return 0;
}

#pragma once

// The ship's weapon levels as the prizes set them (GameGlobals' WeaponLevel).
namespace WeaponLevel {
constexpr int Basic = -1;
constexpr int DoubleGun = 0;
constexpr int HeavyGun = 1;
constexpr int RapidGun = 2;
}  // namespace WeaponLevel

// What one of the ship's bullets takes off an enemy ship or a station at a weapon level: the one
// table both read. 0 for a level no prize sets: such a bullet does nothing.
int PlayerBulletDamage(int weaponLevel);

#pragma once

// The player's bullets' kinds (TPlayerPula::Kind), by the gun that fires them.
namespace PlayerBulletKind {
enum TPlayerBulletKind : int {
    // The basic and the double gun.
    Light = 1,
    Rapid = 2,
    // Two animation frames.
    Heavy = 3,
};
}  // namespace PlayerBulletKind

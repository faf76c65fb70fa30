#pragma once

// The enemy bullets' types (TFortPula::BulletType): picture and damage go by the number.
namespace EnemyBulletType {
enum TEnemyBulletType : int {
    Plain = 0,
    Strong = 1,
    // Swaps its two tiles every 10 frames.
    Blinking = 2,
};
}  // namespace EnemyBulletType

#pragma once

// The enemy ships' types (TEnemyShip::ShipType), named after their guns; the stage's ShipTypeRange
// lets in the first ones, so the numbers are fixed.
namespace EnemyShipType {
enum TEnemyShipType : int {
    // Two guns firing in turn, plain bullets.
    TwinGun = 0,
    // One gun aimed at the player's side.
    AimedGun = 1,
    // Three bullets in a fan.
    SpreadGun = 2,
    // Two guns firing blinking bullets in turn.
    HeavyTwinGun = 3,
};
}  // namespace EnemyShipType

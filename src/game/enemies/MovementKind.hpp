#pragma once

// How an enemy ship flies (TEnemyShip::Behave), by the numbers the series rolls (MovementKindFor)
// and TEnemyShip::Movement holds. The numbers are fixed: the roll's bands and the formations' order
// of difficulty are written in them.
namespace MovementKind {
enum TMovementKind : int {
    // Straight down with the formation's drift.
    Straight = 0,
    // A sine weave of 360 frames, once the ship is on screen.
    SineWeave = 1,
    // One swerve below the depth that fades out.
    FadingSwerve = 2,
    // Below the depth it brakes and climbs, then dives ever faster.
    BrakeAndDive = 3,
    // Strafes at the depth for a while, then goes on down.
    StrafeThenLeave = 4,
    // Strafes at its depth for ever.
    Strafe = 5,
    // Comes down, then turns into one of SineWeave .. Strafe.
    PickBelowDepth = 6,
    // Stops at its depth and jitters sideways.
    Jitter = 7,
    // Stops at the depth and follows the player's ship.
    Follow = 8,
    // A random walk in a band below the depth.
    BandWalk = 9,
    // Stops at its depth, strafes and dodges the player's bullets.
    StrafeAndDodge = 10,
    // Bobs in a band below its depth, strafes and dodges.
    BobAndDodge = 11,
    // A random walk in the band, thrown back harder from the sides, and dodges.
    BandWalkAndDodge = 12,
};
}  // namespace MovementKind

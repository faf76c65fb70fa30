#pragma once

#include <array>
#include <cstddef>

#include "game/shell/GameAssets.hpp"

class TSprite;

// What station and mega station cannons share: the sweep of the aim, the shot, and the volley that
// the station fires on its period.

// One frame of a sweeping aim (degrees, 90 straight down): the aim swings by sweepSpeed until the next
// step would reach sweepLimit from straight down; that frame it only turns round.
void SweepCannonAim(float& aim, double& sweepSpeed, double sweepLimit);

// One enemy bullet of type 0, speed 2, leaving the muzzle 30 pixels along the cannon's aim.
void FireStationCannon(const TSprite& cannon);

// A volley. Modes 1 and 3 fire the cannon numbered turn (if alive) and move turn on, wrapping to 0
// after the last cannon; modes 2 and 4 fire every alive cannon at once with one sound, which plays
// only while one of the first four cannons is alive. Other modes fire nothing.
template <class TCannon, std::size_t N>
void FireStationVolley(const std::array<TCannon*, N>& cannons, const std::array<bool, N>& alive, int mode,
                       int& turn) {
    if (mode == 1 || mode == 3) {
        if (turn >= 0 && turn < static_cast<int>(N) && alive[turn]) {
            PlayGameSound("enemyshot");
            FireStationCannon(*cannons[turn]);
        }
        turn = turn + 1;
        if (turn > static_cast<int>(N) - 1)
            turn = 0;
    } else if (mode == 2 || mode == 4) {
        bool anyOfFirstFour = false;
        for (std::size_t i = 0; i < N && i < 4; ++i)
            anyOfFirstFour = anyOfFirstFour || alive[i];
        if (anyOfFirstFour)
            PlayGameSound("enemyshot");
        for (std::size_t i = 0; i < N; ++i) {
            if (alive[i])
                FireStationCannon(*cannons[i]);
        }
    }
}

// The damage a player bullet does to a station at the current weapon level: 10, 15 or 20 for levels
// below 1, 1 and 2; 0 (no effect) for any other level.
int StationHitDamage();

// The player runs into a station core: unless the ship blinks or this station has already been crashed
// into (crashed; nullptr when the station is gone), the first crash explodes at the contact point,
// costs the ship 30 health and starts its blinking.
void CrashIntoStationCore(const TSprite& core, bool* crashed, int hitX, int hitY);

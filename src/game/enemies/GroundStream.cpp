/*
 * Starts and feeds the ground stream. The row spawner spaces objects evenly above the screen. The
 * single-object spawner picks a meteorite or an island from the ship's hazard mode and the shared
 * random generator.
 */
#include "game/enemies/GroundStream.hpp"

#include <cmath>

#include "engine/Core/Random.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/enemies/IslandFactory.hpp"
#include "game/enemies/MeteoriteFactory.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

void PlaceGroundRow() {
    const int n = Game.MeteorCount;
    if (n <= 0)
        return;
    // Rounded halves to even, like all of the game's own conversions.
    const double spacing = std::nearbyint(600.0 / n);
    for (int k = 1; k <= n; ++k)
        SpawnGroundObject(-100 - spacing * k);
}

namespace {

void SpawnMeteorite(double y) {
    const int type = Random(3);
    CreateBomb(*Game.Form1->VeltoSprite1, y, type);
}

}  // namespace

void SpawnGroundObject(double y) {
    const TPlayer* ship = Game.Player;
    // The stream dries up shortly after the enemy series stops.
    if (!ship || ship->Distance >= ship->StageLength + 5)
        return;
    if (ship->HazardMode == 1) {
        SpawnMeteorite(y);
    } else if (ship->HazardMode == 2) {
        if (Random(120) <= 100) {
            SpawnMeteorite(y);
        } else if (!Game.Island.Active && !ship->StationPresent) {
            const int x = Random(500);
            // The ship sets the cannon count; y is ignored and the island starts at -300.
            BuildIsland(Game.Island, ship->IslandCannons, x, -300);
        }
    }
}

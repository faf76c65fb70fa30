#include "game/enemies/HazardSpawners.hpp"

#include <cmath>

#include "engine/Core/Random.hpp"
#include "game/enemies/TFish.hpp"
#include "game/enemies/TPtitsa.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"

// A swarm of 1 to 5 fish comes on average every 700 frames, but only once the last swarm is gone.
// No roll is drawn while a swarm is on its way.
void ReleaseFish() {
    TPlayer* ship = Game.Player;
    if (!ship || ship->FishActive || Random(700) != 1)
        return;
    const int count = Random(5) + 1;
    for (int i = 0; i < count; ++i) {
        ship->FishCount = ship->FishCount + 1;
        ship->FishActive = true;
        new TFish(ship->Engine());
    }
}

// With a budget of b comets in the air, one comes on average every 1000 / b frames until b are up.
// No roll is drawn while the budget is used up (or none is granted).
void ReleaseComet() {
    TPlayer* ship = Game.Player;
    if (!ship)
        return;
    const int budget = ship->CometLimit;
    if (budget <= Game.CometsReleased || budget <= 0)
        return;
    // Rounded half to even, as the game's own conversions are.
    const int odds = static_cast<int>(std::nearbyint(1000.0 / budget));
    if (Random(odds) != 1)
        return;
    new TPtitsa(ship->Engine(), Random(650), 800);
    Game.CometsReleased = Game.CometsReleased + 1;
}

#include "game/enemies/IslandFactory.hpp"

// TODO: islands are not in the game yet; the ground stream already calls here, so no group ever
// becomes active until they land.
void BuildIsland(TIslandState&, int, double, double) {}

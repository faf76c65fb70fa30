#include "game/enemies/IslandVolley.hpp"

// TODO: islands are not in the game yet, so no group is ever active.
void FireIslandCannons(TIslandState&) {}

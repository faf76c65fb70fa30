#include "game/player/DropPrize.hpp"

// TODO: prizes are not in the game yet.
void DropPrize(double, double, double) {}

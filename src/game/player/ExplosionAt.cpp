#include "game/player/ExplosionAt.hpp"

// TODO: explosions are not in the game yet; hits make no flash and no sound.
void ExplosionAt(int, double, double) {}

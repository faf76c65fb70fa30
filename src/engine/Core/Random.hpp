#pragma once

#include <cstdint>

// The game's one shared random generator. Every rule that rolls dice draws from it, in a fixed order,
// so a run is reproducible from its seed: the game seeds it from the clock at start-up, tests and the
// headless driver with a number of their own.

// A uniform integer in 0 .. n - 1; 0 when n <= 0.
int Random(int n);
// A uniform real in [0, 1).
double RandomFloat();
void RandomSeed(uint64_t seed);
// The generator's whole state: setting a state read earlier makes the draws that followed it come
// again, in the same order (a replay starts the game from the state its recording began with).
uint64_t RandomState();
void SetRandomState(uint64_t state);

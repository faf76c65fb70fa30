#pragma once

// Starts an explosion of a kind (0 .. 7) centred on a screen point, with its sound. A point outside
// the screen (0 < x < 800 and 0 < y < 600, strict) makes neither.
void ExplosionAt(int kind, double x, double y);

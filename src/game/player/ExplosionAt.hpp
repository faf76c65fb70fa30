#pragma once

// Starts an explosion of a kind (0 .. 7) centred on a screen point, with its sound: "bombexp" for
// kind 0, "miniexp" for the others (only while the sound option is on). A point outside the screen
// (0 < x < 800 and 0 < y < 600, strict) or a kind outside 0 .. 7 makes neither. Needs Game.Form1.
void ExplosionAt(int kind, double x, double y);

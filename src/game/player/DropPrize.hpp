#pragma once

#include "game/player/PrizeKind.hpp"

// Drops one prize of a rolled kind at (x, y) (its top-left corner); extra is handed to the prize and
// not used. Needs Game.Form1.
void DropPrize(double x, double y, double extra);

// The roll behind every drop: one Random(800), and one Random(3) more for a coin's look.
PrizeKind::TPrizeKind RollPrizeKind();

#pragma once

struct TIslandState;

// Where the ground stream makes an island: the plate, its centre and `cannons` (1 .. 3) cannons with
// the plate's top-left corner at (x, y), made the current island group (`island` becomes active).
void BuildIsland(TIslandState& island, int cannons, double x, double y);

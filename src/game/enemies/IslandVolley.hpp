#pragma once

struct TIslandState;

// One volley of the island group's cannons; the play state calls it every IslandFirePeriod frames
// while the group is active.
void FireIslandCannons(TIslandState& island);

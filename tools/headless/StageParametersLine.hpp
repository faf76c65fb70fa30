#pragma once

#include <string>

// Every value the stage set-up writes, as "Name=value" fields separated by spaces, in the set-up's
// order: the movement bands, MeteorCount, HazardMode, IslandFireMode, the station interval, next
// arrival and limit, the fire periods, IslandCannons, StageLength, the mega station, the three ranges,
// CometLimit and StationsSpawned. Needs Game.Form1 and Game.Player.
std::string StageParametersLine();

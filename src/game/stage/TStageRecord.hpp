#pragma once

// The running stage's set-up values and its station count: what the stage set-up (SetupStage) writes
// when play starts, what the stage's owner (TStageProgress) steps as stations arrive, and what the
// enemy side reads to shape the stage (the series, the ground stream, the islands, the comets). The
// initial values are those of a stage that has not been set up. (The ground stream's opening row,
// Game.MeteorCount, carries over from stage to stage and so is not here.)
//
// NOTE: the ship carries the record, as a base, because every stage has a new ship and the set-up and
// the enemy side reach these values through Game.Player; the ship itself reads none of them.
struct TStageRecord {
    // Most comets alive at once.
    int CometLimit = 10;
    // Ground stream: 1 meteorites only, 2 meteorites and islands.
    int HazardMode = 0;
    int IslandFireMode = 0;
    // Distance between station arrivals.
    int StationInterval = 30;
    // How many stations arrive in the stage.
    int StationLimit = 0;
    // Distance at which the next station arrives.
    int NextStationAt = 30;
    int IslandCannons = 0;
    // The stage ends at StageLength + 10.
    double StageLength = 0;
    int StationsSpawned = 0;
    bool MegaStationStage = false;
    double MegaStationAt = 0;
    int LevelRange = 0;
    int ShipTypeRange = 0;
    int FormationRange = 0;
};

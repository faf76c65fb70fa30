#pragma once

// The stage's difficulty. SetupStage writes the stage parameters for Game.Stage (1 = the first stage):
// most are fields of Game.Player, the bands and fire periods fields of the main form, MeteorCount a
// field of Game. It runs when play starts, after the ship, the last wall and the enemy series exist
// and before the opening row of ground objects (PlaceGroundRow, GroundStream.hpp).
//
// The bands and MeteorCount carry over from stage to stage and change by steps from what the previous
// stage left (a new game sets the bands); everything else is written afresh. From stage 7 on it draws
// the island fire mode from the shared random generator (one draw); earlier stages draw nothing.
// Needs Game.Form1 and Game.Player.
void SetupStage();

// The set-ups of stages 1 .. stage - 1 in order, as a game played up to that stage has run them, so
// that the values carried from stage to stage (bands, MeteorCount) and the draws from the shared
// generator are those of a game that got there. Leaves Game.Stage at stage. For starting a game at a
// later stage; needs Game.Form1 and Game.Player.
void SetupStagesBefore(int stage);

#pragma once

// The ground stream: the meteorites (and, in island stages, the islands) that scroll through a stage.
// It starts with a row of Game.MeteorCount objects and keeps its size by replacing every object that
// leaves it, until the stage is nearly over; a replacement that yields nothing shrinks it for good.
// Both need Game.Form1; with no ship (Game.Player) they do nothing.

// The opening row: MeteorCount objects spread evenly over the 600 pixels above y = -100. Runs once,
// after SetupStage.
void PlaceGroundRow();

// One object of the stream at height y, or nothing once Distance has reached StageLength + 5. In
// HazardMode 1 a meteorite of a random type; in mode 2 mostly a meteorite, and in 19 of 120 draws an
// island above the screen (y is then not used) if no island and no station is there, else nothing.
// Other modes make nothing. Called by the opening row, by meteorites that leave with a replacement
// and by island plates that reach the last wall. Draws from the shared random generator.
void SpawnGroundObject(double y);

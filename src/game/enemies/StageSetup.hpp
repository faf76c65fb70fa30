#pragma once

// The stage's difficulty: SetupStage writes the stage parameters (mostly fields of Game.Player) for
// Game.Stage; PlaceGroundRow places the opening row of ground objects. Both run when play starts,
// in this order, with the ship already created.
void SetupStage();
void PlaceGroundRow();

#include "game/enemies/StageSetup.hpp"

// TODO: the stage table and the ground stream are not in the game yet; the ship keeps the
// parameters it was created with.
void SetupStage() {}

void PlaceGroundRow() {}

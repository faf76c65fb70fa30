#pragma once

// The spawners of the drifting hazards, run by the play state's control step once per frame before
// the engine's passes: fish swarms first, then comets. Each draws from the shared random generator.
void ReleaseFish();
void ReleaseComet();

#include "game/enemies/HazardSpawners.hpp"

// TODO: fish and comets are not in the game yet. Until they land the spawners draw no random
// numbers, so a run's other rolls come earlier than they will later.
void ReleaseFish() {}

void ReleaseComet() {}

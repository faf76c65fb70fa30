#include "game/enemies/LastWallFactory.hpp"

// TODO: the wall comes with the meteorites; until then nothing needs retiring.
TLastWall* CreateLastWall(TVeltoSprite&, double) { return nullptr; }

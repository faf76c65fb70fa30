#include "game/enemies/MeteoriteFactory.hpp"

// TODO: meteorites are not in the game yet; the ground stream already calls here, so the stream's
// random draws come in their order but nothing falls until they land.
TBomb* CreateBomb(TVeltoSprite&, double, int) { return nullptr; }

#pragma once

class TVeltoSprite;
class TBomb;

// Where the ground stream makes its meteorites: a TBomb of type 0 .. 2 (plain, burning, icy) starting
// at height y, owned by the engine. Returns nullptr when no meteorite was made.
TBomb* CreateBomb(TVeltoSprite& engine, double y, int type);

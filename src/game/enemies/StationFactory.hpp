#pragma once

class TVeltoSprite;
class TStation;
class TMegaStation;

// Where the ship's stage progress brings the ground bosses in. x, y: top-left corner; image 0 .. 2;
// cannonMode 1 .. 4. The sprite belongs to the engine. Returns nullptr when no station was made.
TStation* CreateStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints);
TMegaStation* CreateMegaStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode,
                                int hitPoints);

#pragma once

class TVeltoSprite;
class TLastWall;

// The invisible wall below the screen that retires ground objects, top edge at y; owned by the
// engine. nullptr while the game has none.
TLastWall* CreateLastWall(TVeltoSprite& engine, double y);

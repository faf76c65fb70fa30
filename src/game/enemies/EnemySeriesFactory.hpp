#pragma once

class TVeltoSprite;
class TEnemySeries;

// The wave director of a new stage, owned by the engine; nullptr while the game has none.
TEnemySeries* CreateEnemySeries(TVeltoSprite& engine);

#include "game/enemies/EnemySeriesFactory.hpp"

// TODO: no enemy formations yet; play runs with an empty sky.
TEnemySeries* CreateEnemySeries(TVeltoSprite&) { return nullptr; }

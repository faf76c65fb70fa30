#include "game/shell/Hud.hpp"

// TODO: the captions and counters come with the heads-up display; play shows none yet.
void DrawPrizeCounters() {}

void DrawHUD() {}

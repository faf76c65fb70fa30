#include "game/player/PrizeSlots.hpp"

#include "game/shell/GameGlobals.hpp"

// TODO: prizes and their HUD icons are not in the game yet, so no slot is ever used.
void AddPrizeSlot(int, int) {}

int FindPrizeSlot(int, int) {
    Game.PrizeSlotIndex = -1;
    return -1;
}

void RemovePrizeSlot() {}

void HidePrizeSlots() {}

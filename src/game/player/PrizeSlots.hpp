#pragma once

// The HUD's list of collected timed prizes (Form1.PrizeSlots, Form1.PrizeSlotCount).

// Adds an icon for a prize kind and variant, replacing a slot of the same kind with another variant.
void AddPrizeSlot(int kind, int variant);
// Sets Game.PrizeSlotIndex to the last used slot with this kind and variant, or -1, and returns it.
int FindPrizeSlot(int kind, int variant);
// Removes the slot at Game.PrizeSlotIndex, which must be a used slot.
void RemovePrizeSlot();
// Hides the icons of every used slot: the stage-complete and game-over screens show none.
void HidePrizeSlots();

#pragma once

class TPlayerPriz;

// One HUD slot of a collected timed prize. Kind 1 is a timed weapon (variant 1 double gun, 2 heavy
// gun, 3 rapid gun), 2 the shield; 0 marks an unused slot. The icon is owned by the sprite engine.
struct TPrizeSlot {
    TPlayerPriz* Icon = nullptr;
    int Kind = 0;
    int Variant = 0;
};

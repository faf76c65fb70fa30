#pragma once

class TForm1;

// Starts play at a stage straight from a menu state, leaving the game exactly as a new game's stage
// intro would: a new game's lives, score and health; the game pictures, the game music and the game
// timer; the space layers, the two planets, the health bar and the ship risen to (350, 346) and faded
// in; then the play state's entry. For tests, the headless driver and the benchmarks, until new games
// start from the main menu.
//
// Leaves the current state first (its screen's sprites go). The random draws are those of the
// intro's planets, in the intro's order.
void StartPlayDirectly(TForm1& form, int stage);

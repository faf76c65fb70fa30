#pragma once

#include <cstdint>

// The game's states. The values are the state numbers the game has always used (they are the order in
// which the screens were added, not a sequence), so a state line or a saved trace reads the same.
// VeltoTimer1 runs the menu states, GameTimer the states of a running game.
enum class TGameState : uint8_t {
    LeaveDialog = 0,  // in a game: asks whether to leave it; the game is frozen behind it
    Logo = 2,         // start-up logo, 500 frames
    MainMenu = 3,
    Help = 5,
    Options = 6,
    HighScores = 7,
    ClearScoresDialog = 8,  // asks whether to clear the high-score table
    ExitDialog = 9,         // asks whether to end the program
    Play = 12,
    GameOver = 13,  // game over and the name entry
    StageIntro = 14,
    StageComplete = 15,  // the ship leaves the stage
};

/*
 * Defines the single Game instance and the default high-score table.
 */
#include "game/shell/GameGlobals.hpp"

TGameGlobals Game;

// Rank i scores 1100 - 100 * i: rank 1 gets 1000 and rank 10 gets 100.
std::array<THighScore, 10> TGameGlobals::DefaultHighScores() {
    std::array<THighScore, 10> table;
    for (int i = 1; i <= 10; ++i) {
        table[static_cast<size_t>(i - 1)] = {std::to_string(i), "Anonymous", std::to_string(1100 - 100 * i)};
    }
    return table;
}

/*
 * Keeps the ten-place table in Game.HighScores, whose scores are text. EnterHighScore inserts
 * Game.Score and Game.PlayerName at the first place they reach. DrawHighScores reveals rows as
 * Game.StateTicks grows.
 */
#include "game/shell/HighScoreTable.hpp"

#include <charconv>
#include <utility>

#include "engine/VeltoFont/TVeltoFont.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

void ResetHighScores() {
    Game.HighScores = TGameGlobals::DefaultHighScores();
}

int HighScoreValue(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but not a plus sign.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Trailing characters or an out-of-range value also read 0, for example "12a".
    if (error != std::errc() || end != last)
        return 0;
    return value;
}

bool EnterHighScore() {
    auto& table = Game.HighScores;
    for (size_t i = 0; i < table.size(); ++i) {
        // With <=, a score equal to an entry goes above it: 500 against the defaults lands at rank
        // 6, since 600 > 500 and 500 <= 500.
        if (HighScoreValue(table[i].Score) <= Game.Score) {
            // The entries below move down one place and the last drops off; the ranks stay put.
            for (size_t below = table.size() - 1; below > i; --below) {
                table[below].Name = std::move(table[below - 1].Name);
                table[below].Score = std::move(table[below - 1].Score);
            }
            table[i].Name = Game.PlayerName;
            table[i].Score = std::to_string(Game.Score);
            return true;
        }
    }
    return false;
}

void DrawHighScores() {
    TVeltoFont& font = *Game.Form1->VeltoFont1;
    font.SetFont("DS Crystal", 16, 0);
    font.Red = 255;
    font.Green = 255;
    font.Blue = 255;
    auto centred = [&font](int centre, int y, const std::string& text) {
        font.TextOut(centre - font.TextWidth(text) / 2, y, text);
    };
    for (int i = 1; i <= static_cast<int>(Game.HighScores.size()); ++i) {
        // Row i shows once StateTicks passes 2 * i, so rank 1 appears at tick 3 and rank 10 at
        // tick 21.
        if (2 * i >= Game.StateTicks)
            continue;
        const THighScore& place = Game.HighScores[static_cast<size_t>(i - 1)];
        const int y = 180 + 23 * i;
        centred(177, y, place.Place);
        centred(390, y, place.Name);
        centred(608, y, place.Score);
    }
}

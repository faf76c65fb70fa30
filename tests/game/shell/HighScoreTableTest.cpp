/*
 * Tests the high-score table, which lives in the global Game: its default contents, how
 * EnterHighScore inserts Game.Score under Game.PlayerName, how HighScoreValue reads score texts,
 * and how DrawHighScores puts the rows on screen. The HighScoreTable fixture resets Game and the
 * table before each test and clears Game afterwards, so no test sees another's entries.
 * HighScoreRows starts a headless run, draws the table for a given StateTicks and reads back the
 * 800-pixel-wide picture to count the rows with ink and to find the centres of their texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/TForm1.hpp"

namespace {

class HighScoreTable : public ::testing::Test {
protected:
    void SetUp() override {
        Game = TGameGlobals{};
        ResetHighScores();
        // Bob is the name each test expects to find in the place its score lands.
        Game.PlayerName = "Bob";
    }
    void TearDown() override { Game = TGameGlobals{}; }
};

TEST_F(HighScoreTable, TheDefaultIsAnonymousFrom1000DownTo100) {
    Game.HighScores[3].Name = "Changed";
    ResetHighScores();
    for (int i = 1; i <= 10; ++i) {
        const THighScore& place = Game.HighScores[static_cast<size_t>(i - 1)];
        EXPECT_EQ(place.Place, std::to_string(i));
        EXPECT_EQ(place.Name, "Anonymous");
        // Place i holds 1100 - 100 * i: place 1 is 1000, place 10 is 100.
        EXPECT_EQ(place.Score, std::to_string(1100 - 100 * i));
    }
}

// The scores of the table, top to bottom, as one text: "1000 950 900 ...".
std::string Scores() {
    std::string text;
    for (const THighScore& place : Game.HighScores)
        text += (text.empty() ? "" : " ") + place.Score;
    return text;
}

TEST_F(HighScoreTable, ANewScoreMovesTheEntriesBelowItDownAndTheLastDropsOff) {
    struct TCase {
        const char* Name;
        int Score;
        bool Entered;
        int Place;  // 1 .. 10, where Bob lands
        const char* Scores;
    };
    // A score equal to an entry goes above it. In the tie case 600 lands at place 5 and the old
    // 600 moves to 6. Score 99 is below every entry, so nothing is entered, and Place 0 matches no
    // row.
    const TCase cases[] = {
        {"top", 5000, true, 1, "5000 1000 900 800 700 600 500 400 300 200"},
        {"middle", 950, true, 2, "1000 950 900 800 700 600 500 400 300 200"},
        {"tie", 600, true, 5, "1000 900 800 700 600 600 500 400 300 200"},
        {"last place", 150, true, 10, "1000 900 800 700 600 500 400 300 200 150"},
        {"tie on the last place", 100, true, 10, "1000 900 800 700 600 500 400 300 200 100"},
        {"below every entry", 99, false, 0, "1000 900 800 700 600 500 400 300 200 100"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetHighScores();
        Game.Score = c.Score;
        EXPECT_EQ(EnterHighScore(), c.Entered);
        EXPECT_EQ(Scores(), c.Scores);
        for (int i = 1; i <= 10; ++i) {
            const THighScore& place = Game.HighScores[static_cast<size_t>(i - 1)];
            EXPECT_EQ(place.Place, std::to_string(i));
            EXPECT_EQ(place.Name, i == c.Place ? "Bob" : "Anonymous") << "place " << i;
        }
    }
}

TEST_F(HighScoreTable, EveryEarlierEntryKeepsItsNameAsTheTableFills) {
    // Eleven games with rising scores on a table of named entries: each one shifts the others, and
    // only the lowest entry at each step leaves.
    for (int i = 0; i < 10; ++i)
        Game.HighScores[static_cast<size_t>(i)].Name = "Old" + std::to_string(i + 1);
    // Each score from 1001 to 1011 beats the whole table and lands on top. After eleven games,
    // New11 down to New2 fill it, and New1 and every Old entry have dropped off.
    for (int game = 1; game <= 11; ++game) {
        Game.PlayerName = "New" + std::to_string(game);
        Game.Score = 1000 + game;
        ASSERT_TRUE(EnterHighScore());
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Game.HighScores[static_cast<size_t>(i)].Name, "New" + std::to_string(11 - i));
        EXPECT_EQ(Game.HighScores[static_cast<size_t>(i)].Score, std::to_string(1011 - i));
    }
}

TEST_F(HighScoreTable, AScoreBelowEveryPlaceChangesNothing) {
    Game.Score = 99;
    EXPECT_FALSE(EnterHighScore());
    EXPECT_EQ(Game.HighScores, TGameGlobals::DefaultHighScores());
}

TEST_F(HighScoreTable, ADamagedScoreCountsAsZeroInsteadOfStoppingTheGameOver) {
    Game.HighScores[0].Score = "lots";
    Game.Score = 0;
    // The score "lots" reads as 0, so a score of 0 ties with it and takes the top place.
    EXPECT_TRUE(EnterHighScore());
    EXPECT_EQ(Game.HighScores[0].Name, "Bob");
    EXPECT_EQ(Game.HighScores[0].Score, "0");
}

TEST_F(HighScoreTable, ScoreTextsAreDecimalIntegersOrCountZero) {
    // Only an optional sign followed by decimal digits, in int range, gives a value. Spaces, a
    // lone sign, other characters and overflow all give 0.
    const std::pair<const char*, int> cases[] = {
        {"1000", 1000}, {"0", 0},   {"-25", -25},       {"+7", 7},  {"2147483647", 2147483647},
        {"", 0},        {"+", 0},   {"-", 0},           {"+-1", 0}, {"12a", 0},
        {" 12", 0},     {"12 ", 0}, {"99999999999", 0}, {"1e3", 0}, {"$1F", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(HighScoreValue(text), value) << '"' << text << '"';
}

// The table drawn on the game's screen.
class HighScoreRows : public ::testing::Test {
protected:
    void SetUp() override { m_run.Start(); }
    std::vector<uint32_t> Draw(int stateTicks) {
        // Rows appear as StateTicks grows, so each drawing sets it first.
        Game.StateTicks = stateTicks;
        TVeltoScreen& screen = *m_run.Form().VeltoScreen1;
        screen.Clear(0, 0, 0, 0);
        screen.BeginScene();
        DrawHighScores();
        screen.EndScene();
        return m_run.Picture();
    }
    // Rows whose band holds text. A row written from y has its letters from 7 to 26 pixels below y:
    // its descenders reach into the next 23 pixels down, above the next row's letters.
    static int RowsShown(const std::vector<uint32_t>& picture) {
        int rows = 0;
        for (int i = 1; i <= 10; ++i) {
            bool ink = false;
            // Row i is taken to start at y = 180 + 23 * i. For i = 1 the scan covers y 207 to 232,
            // its band of letters.
            for (int y = 180 + 23 * i + 4; y < 180 + 23 * i + 30 && !ink; ++y) {
                for (int x = 100; x < 700 && !ink; ++x)
                    ink = (picture[static_cast<size_t>(y * 800 + x)] & 0xFFFFFF) != 0;
            }
            // A bool adds 1 when any pixel in the band has colour.
            rows += ink;
        }
        return rows;
    }

    TestGameFolder m_folder;
    // Members are built in the order they are declared, so m_folder exists before the run is
    // constructed.
    THeadlessRun m_run{{}};
};

TEST_F(HighScoreRows, AppearOneByOneAtFrames3To21) {
    for (int ticks = 0; ticks <= 23; ++ticks) {
        // Rows shown are (ticks - 1) / 2, clamped to 0..10. Tick 2 shows 0 rows, tick 3 shows 1
        // and tick 21 shows all 10. Tick 0 gives -1 / 2, which truncates to 0.
        const int expected = std::min(10, std::max(0, (ticks - 1) / 2));
        EXPECT_EQ(RowsShown(Draw(ticks)), expected) << "StateTicks " << ticks;
    }
}

TEST_F(HighScoreRows, EachTextIsCentredOnItsColumn) {
    // A wide name and a long score make each column's ink easy to measure.
    Game.HighScores[0] = {"1", "WWWWWWWWWWWW", "123456789"};
    const std::vector<uint32_t> picture = Draw(30);
    // Ink of the first row, per column.
    auto extent = [&](int from, int to) {
        int left = 800, right = -1;
        for (int y = 203; y < 224; ++y) {
            for (int x = from; x < to; ++x) {
                if ((picture[static_cast<size_t>(y * 800 + x)] & 0xFFFFFF) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // The column's centre is the midpoint between its leftmost and rightmost ink.
        return (left + right) / 2;
    };
    // The place, name and score columns are centred near x 177, 390 and 608, within 4 pixels.
    EXPECT_NEAR(extent(100, 250), 177, 4);
    EXPECT_NEAR(extent(250, 530), 390, 4);
    EXPECT_NEAR(extent(530, 700), 608, 4);
}

}  // namespace

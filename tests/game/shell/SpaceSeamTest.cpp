#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Rounding.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/TMore.hpp"

// The far space layer is three tiles stacked 599 rows apart, each moved down on its own every frame.
// Wherever two of them meet on the screen, the rows there must look like the rows around them: a
// row that neither tile covers shows the black behind as a line across the screen.

namespace {

// Mean brightness of each screen row, 0 .. 255.
std::vector<double> RowBrightness(const std::vector<uint32_t>& picture) {
    std::vector<double> rows(600, 0.0);
    for (int y = 0; y < 600; ++y) {
        double sum = 0;
        for (int x = 0; x < 800; ++x) {
            const uint32_t p = picture[static_cast<size_t>(y * 800 + x)];
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        }
        rows[static_cast<size_t>(y)] = sum / (3 * 800);
    }
    return rows;
}

struct SeamCase {
    const char* Name;
    double Speed;
};

class SpaceSeamTest : public PlayFixture, public ::testing::WithParamInterface<SeamCase> {
protected:
    SpaceSeamTest() { m_render = true; }

    // Only the space layers are drawn: the rows then differ by the picture alone.
    void HideAllButTheSpace() {
        for (TSprite* sprite : Engine().SpriteList())
            sprite->Visible = dynamic_cast<TMore*>(sprite) != nullptr;
    }
};

}  // namespace

// A station slows the scroll down to half speed in steps of 0.001 and back. At such speeds the tiles
// stand at fractions of a pixel, and their rows are rounded halves away from zero: a tile at 151.5
// starts on row 152, the one above it at -447.5 on row -448, and row 151 is left to neither.
TEST_P(SpaceSeamTest, RowsWhereTheFarTilesMeetMatchTheirNeighboursOverAWholeTile) {
    const double speed = GetParam().Speed;
    const int frames = static_cast<int>(std::ceil(599 / speed));
    // Row brightness changes slowly down the picture; a row of the black behind is 25 and more
    // darker than the rows beside it.
    constexpr double kMargin = 6;
    int joinsSeen = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Ship().ScrollSpeed = speed;
        HideAllButTheSpace();
        // The frame draws the tiles before it moves them: where they are now is where it shows them.
        std::vector<int> tops;
        for (TMore* tile : SpritesOf<TMore>()) {
            if (tile->Kind == 0)
                tops.push_back(RoundHalfAway(static_cast<double>(tile->Y())));
        }
        ASSERT_EQ(tops.size(), 3u);
        Step();
        const std::vector<double> rows = RowBrightness(m_run->Picture());
        ASSERT_EQ(rows.size(), 600u);
        for (int top : tops) {
            for (int row : {top - 1, top}) {
                // Off the HUD's lines of text at the top and bottom.
                if (row < 40 || row > 555)
                    continue;
                ++joinsSeen;
                const double around =
                    (rows[static_cast<size_t>(row - 1)] + rows[static_cast<size_t>(row + 1)]) / 2;
                ASSERT_NEAR(rows[static_cast<size_t>(row)], around, kMargin)
                    << "frame " << frame << ", row " << row << " where a tile starting at row " << top
                    << " joins";
            }
        }
    }
    EXPECT_GT(joinsSeen, frames * 3 / 2);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpaceSeamTest,
                         ::testing::Values(SeamCase{"HalfSpeedUnderAStation", 0.5},
                                           SeamCase{"ThreeQuarterSpeed", 0.75}),
                         [](const ::testing::TestParamInfo<SeamCase>& c) {
                             return std::string(c.param.Name);
                         });

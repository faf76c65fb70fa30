#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/PrizeSlots.hpp"
#include "game/player/TPlayerPriz.hpp"
#include "game/player/TPrizeSlot.hpp"
#include "game/shell/Hud.hpp"

namespace {

// A stand-in measure: 9 pixels a character, so every caption's width is odd or even by its length.
int NinePerCharacter(const std::string& text) {
    return 9 * static_cast<int>(text.size());
}

}  // namespace

TEST(HudCaptions, FourCaptionsInOrderScoreAndStageCentredWithTruncatingHalves) {
    // "Score: 0" is 72 wide; "Stage: 1" too; "Score: 12345" 108; "Stage: 10" 81 (half 40).
    EXPECT_EQ(HudCaptions(1, 0, 3, NinePerCharacter), (std::vector<THudText>{{"Stage: 1", 745 - 36, 5},
                                                                             {"Score: 0", 400 - 36, 5},
                                                                             {"Lives: 3", 20, 5},
                                                                             {"Health: ", 610, 568}}));
    const std::vector<THudText> grown = HudCaptions(10, 12345, 0, NinePerCharacter);
    EXPECT_EQ(grown[0], (THudText{"Stage: 10", 745 - 40, 5}));
    EXPECT_EQ(grown[1], (THudText{"Score: 12345", 400 - 54, 5}));
    EXPECT_EQ(grown[2].Text, "Lives: 0");
    // Negative numbers print with their sign (a score cannot go below 0, lives can after a loss).
    EXPECT_EQ(HudCaptions(1, 0, -1, NinePerCharacter)[2].Text, "Lives: -1");
}

namespace {

struct CounterCase {
    double Time;
    const char* Text;
};

class PrizeCounterTest : public PlayFixture, public ::testing::WithParamInterface<CounterCase> {};

}  // namespace

// Tenths of the time left, rounded halves to even first: 9.5 is 10 and shows 1, 14.5 is 14 and shows 1.
TEST_P(PrizeCounterTest, TheCounterShowsTheRoundedTimeInTens) {
    const CounterCase& c = GetParam();
    TPlayerPriz icon(Engine(), 15, 515, 1, 1);
    const TPrizeSlot weapon{&icon, 1, 1};
    const TPrizeSlot shield{&icon, 2, 1};
    EXPECT_EQ(PrizeCounter(weapon, c.Time, 999, NinePerCharacter)->Text, c.Text);
    EXPECT_EQ(PrizeCounter(shield, 999, c.Time, NinePerCharacter)->Text, c.Text);
}

INSTANTIATE_TEST_SUITE_P(Rounding, PrizeCounterTest,
                         ::testing::Values(CounterCase{79.96, "8"}, CounterCase{80, "8"},
                                           CounterCase{9.5, "1"}, CounterCase{14.5, "1"},
                                           CounterCase{15.5, "1"}, CounterCase{19.5, "2"},
                                           CounterCase{5, "0"}, CounterCase{10.0000001, "1"},
                                           CounterCase{150, "15"}));

using PrizeCounterPlacement = PlayFixture;

// Centred on the icon's middle (its half width rounded halves to even), 49 pixels under a weapon
// icon's top and 52 under a shield's.
TEST_F(PrizeCounterPlacement, UnderTheIconsMiddle) {
    TPlayerPriz icon(Engine(), 15, 515, 1, 2);
    ASSERT_EQ(icon.Width(), 44);
    EXPECT_EQ(*PrizeCounter({&icon, 1, 2}, 80, 0, NinePerCharacter), (THudText{"8", 15 + 22 - 4, 515 + 49}));
    EXPECT_EQ(*PrizeCounter({&icon, 2, 0}, 0, 123, NinePerCharacter),
              (THudText{"12", 15 + 22 - 9, 515 + 52}));
    // A half pixel in the position or the half width rounds to the even neighbour.
    icon.SetX(14.5f);
    icon.SetY(100.5f);
    icon.SetWidth(45);
    EXPECT_EQ(*PrizeCounter({&icon, 1, 2}, 80, 0, NinePerCharacter), (THudText{"8", 14 + 22 - 4, 100 + 49}));
    EXPECT_FALSE(PrizeCounter({&icon, 0, 0}, 80, 80, NinePerCharacter).has_value());
    EXPECT_FALSE(PrizeCounter({&icon, 3, 1}, 80, 80, NinePerCharacter).has_value());
}

namespace {

class HudPicture : public PlayFixture {
protected:
    HudPicture() { m_render = true; }

    // The columns in which a row band shows the captions' grey (200, 200, 200 where fully covered).
    std::pair<int, int> GreyColumns(int x0, int x1, int y0, int y1) {
        const std::vector<uint32_t> picture = m_run->Picture();
        int left = 800, right = -1;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if ((picture[static_cast<size_t>(y * 800 + x)] & 0xFFFFFF) == 0xC8C8C8) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return {left, right};
    }
};

}  // namespace

// In a drawn play frame: the score caption is centred on x 400 and the stage caption on x 745 whatever
// the numbers, the lives caption starts at x 20, and the weapon's counter sits under its icon.
TEST_F(HudPicture, CaptionsAndTheWeaponCounterAreWhereThePlayerLooks) {
    Game.Score = 1234567;
    Game.Stage = 12;
    AddPrizeSlot(1, 1);
    Game.WeaponLevel = 0;
    Ship().WeaponTime = 56.2;
    Step();
    const auto [scoreLeft, scoreRight] = GreyColumns(250, 550, 5, 30);
    ASSERT_LT(scoreLeft, scoreRight);
    EXPECT_NEAR((scoreLeft + scoreRight) / 2.0, 400, 4);
    const auto [stageLeft, stageRight] = GreyColumns(650, 800, 5, 30);
    ASSERT_LT(stageLeft, stageRight);
    EXPECT_NEAR((stageLeft + stageRight) / 2.0, 745, 4);
    const auto [livesLeft, livesRight] = GreyColumns(0, 200, 5, 30);
    ASSERT_LT(livesLeft, livesRight);
    EXPECT_NEAR(livesLeft, 20, 3);
    const auto [healthLeft, healthRight] = GreyColumns(560, 680, 566, 592);
    ASSERT_LT(healthLeft, healthRight);
    EXPECT_NEAR(healthLeft, 610, 3);
    // "5" (56 tenths) under the icon at (15, 515), 44 wide.
    const auto [counterLeft, counterRight] = GreyColumns(0, 120, 560, 590);
    ASSERT_LT(counterLeft, counterRight);
    EXPECT_NEAR((counterLeft + counterRight) / 2.0, 37, 4);
}

namespace {

int Brightness(uint32_t argb) {
    return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)) / 3;
}

// The HUD drawn by itself, in the play state's font, on a screen of one grey.
class HudLooksTest : public PlayFixture {
protected:
    HudLooksTest() { m_render = true; }

    TVeltoFont& Font() { return *m_run->Form().VeltoFont1; }
    std::vector<uint32_t> DrawnOn(uint8_t level, const std::function<void()>& draw) {
        TVeltoScreen& screen = *m_run->Form().VeltoScreen1;
        screen.Clear(level, level, level, 255);
        screen.BeginScene();
        draw();
        screen.EndScene();
        return m_run->Picture();
    }
    // The pixels a text lights up when drawn alone on black, cut to their bounding box.
    std::vector<std::vector<bool>> Shape(const std::string& text) {
        const std::vector<uint32_t> picture = DrawnOn(0, [&] { Font().TextOut(100, 100, text); });
        int left = 800, top = 600, right = 0, bottom = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (Brightness(picture[static_cast<size_t>(y * 800 + x)]) > 100) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
            }
        }
        std::vector<std::vector<bool>> shape;
        for (int y = top; y < bottom; ++y) {
            shape.emplace_back();
            for (int x = left; x < right; ++x)
                shape.back().push_back(Brightness(picture[static_cast<size_t>(y * 800 + x)]) > 100);
        }
        return shape;
    }
};

}  // namespace

// A digit one drawn as a plain bar reads as an I (or an l) in "Score: 11170". The HUD's face gives
// its 1 a flag: some row of it is at least twice as wide as its narrowest, the stem.
TEST_F(HudLooksTest, TheHudFacesDigitOneIsNoPlainBar) {
    const std::vector<std::vector<bool>> one = Shape("1");
    ASSERT_GT(one.size(), 8u);
    size_t narrowest = 1000, widest = 0;
    for (const std::vector<bool>& row : one) {
        const auto first = std::find(row.begin(), row.end(), true);
        const auto last = std::find(row.rbegin(), row.rend(), true);
        if (first == row.end())
            continue;
        const size_t width =
            static_cast<size_t>(row.rend() - last) - static_cast<size_t>(first - row.begin());
        narrowest = std::min(narrowest, width);
        widest = std::max(widest, width);
    }
    EXPECT_GE(widest, 2 * narrowest) << "rows from " << narrowest << " to " << widest << " pixels wide";
}

// Over a background of the captions' own grey, text without a rim would vanish: each caption keeps
// a dark rim round its letters.
TEST_F(HudLooksTest, EachCaptionKeepsADarkRimOverABackgroundOfItsOwnColour) {
    ASSERT_EQ(Font().Red, 200);
    const std::vector<uint32_t> picture = DrawnOn(200, [] { DrawHUD(); });
    const TTextWidth width = [this](const std::string& text) { return Font().TextWidth(text); };
    for (const THudText& caption : HudCaptions(Game.Stage, Game.Score, Game.Lives, width)) {
        int dark = 0;
        for (int y = caption.Y; y < std::min(600, caption.Y + 30); ++y) {
            for (int x = std::max(0, caption.X - 3); x < std::min(800, caption.X + width(caption.Text) + 3);
                 ++x)
                dark += Brightness(picture[static_cast<size_t>(y * 800 + x)]) < 60;
        }
        EXPECT_GT(dark, 10 * static_cast<int>(caption.Text.size())) << caption.Text;
    }
}

#include "platform/fonts/TFreeTypeFontSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// fontconfig's start-up scan is the slow part; the tests share one font system.
TFreeTypeFontSystem& Fonts() {
    static TFreeTypeFontSystem fonts(ZARNIX_FONTS_CONF);
    return fonts;
}

std::unique_ptr<IFont> Make(const char* name, int pixelHeight, int style = 0) {
    std::unique_ptr<IFont> font = Fonts().CreateFont({name, pixelHeight, style});
    EXPECT_NE(font, nullptr) << name;
    return font;
}

TCoverageBitmap PaintAlone(const IFont& font, const std::string& text) {
    const TTextExtent extent = font.Extent(text);
    TCoverageBitmap bitmap(extent.PaintWidth, extent.Height);
    font.Paint(text, bitmap, 0, 0);
    return bitmap;
}

int RowSum(const TCoverageBitmap& b, int y) {
    int sum = 0;
    for (int x = 0; x < b.Width; ++x)
        sum += b.At(x, y);
    return sum;
}

int FullRows(const TCoverageBitmap& b, int fromY, int toY) {
    int rows = 0;
    for (int y = fromY; y < toY; ++y)
        rows += RowSum(b, y) >= 255 * (b.Width * 9 / 10);
    return rows;
}

}  // namespace

TEST(FreeTypeFontSystemTest, GameFacesResolveToTheirStandIns) {
    ASSERT_TRUE(Fonts().ConfigLoaded());
    const struct {
        const char* asked;
        const char* family;
    } cases[] = {
        {"DS Crystal", "Yanone Kaffeesatz"}, {"verdana", "DejaVu Sans"}, {"Verdana", "DejaVu Sans"},
        {"Arial", "Liberation Sans"},        {"Impact", "Bebas Neue"},   {"Friday13", "Decrepit BRK"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<IFont> font = Make(c.asked, 21);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->FamilyName(), c.family) << c.asked;
    }
}

TEST(FreeTypeFontSystemTest, StandInsComeFromTheGamesOwnConfigurationOnly) {
    TFreeTypeFontSystem withoutRules("/nonexistent/fonts.conf");
    EXPECT_FALSE(withoutRules.ConfigLoaded());
    // An unknown face still gets the system's default face rather than nothing.
    std::unique_ptr<IFont> font = withoutRules.CreateFont({"DS Crystal", 21, 0});
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->FamilyName(), "Yanone Kaffeesatz");
    EXPECT_FALSE(font->FamilyName().empty());
}

TEST(FreeTypeFontSystemTest, RejectsNonPositiveHeight) {
    EXPECT_EQ(Fonts().CreateFont({"Arial", 0, 0}), nullptr);
    EXPECT_EQ(Fonts().CreateFont({"Arial", -12, 0}), nullptr);
}

TEST(FreeTypeFontSystemTest, PixelHeightIsTheCharacterHeight) {
    // Twice the character height doubles the advance widths (within hinting's rounding).
    std::unique_ptr<IFont> small = Make("Arial", 21), large = Make("Arial", 42);
    const int w21 = small->Extent("WWWWWWWWWW").Width, w42 = large->Extent("WWWWWWWWWW").Width;
    EXPECT_NEAR(w42, 2 * w21, 10);
    // The line is taller than the character height: ascent and descent include the accents' room.
    EXPECT_GT(small->LineHeight(), 21);
    EXPECT_LT(small->LineHeight(), 30);
}

TEST(FreeTypeFontSystemTest, LineBreaksStartNewLines) {
    std::unique_ptr<IFont> font = Make("Arial", 21);
    const int lh = font->LineHeight();
    EXPECT_EQ(font->Extent("").Width, 0);
    EXPECT_EQ(font->Extent("").Height, lh);
    const int wide = font->Extent("Score").Width;
    for (const char* text : {"ab\r\nScore", "ab\nScore", "ab\rScore", "Score\r\nab"}) {
        const TTextExtent e = font->Extent(text);
        EXPECT_EQ(e.Width, wide) << text;
        EXPECT_EQ(e.Height, 2 * lh) << text;
    }
    EXPECT_EQ(font->Extent("a\r\n\r\nb").Height, 3 * lh);
    // The second line is painted one line height lower, starting at the left edge again.
    const TCoverageBitmap twoLines = PaintAlone(*font, "I\nI");
    const TCoverageBitmap oneLine = PaintAlone(*font, "I");
    for (int y = 0; y < lh; ++y) {
        for (int x = 0; x < oneLine.Width; ++x) {
            ASSERT_EQ(twoLines.At(x, y + lh), oneLine.At(x, y)) << x << "," << y;
        }
    }
}

TEST(FreeTypeFontSystemTest, PaintPlacesTextAtTheGivenTopLeftAndClips) {
    std::unique_ptr<IFont> font = Make("verdana", 21);
    const TCoverageBitmap alone = PaintAlone(*font, "Hg");
    ASSERT_GT(std::accumulate(alone.Pixels.begin(), alone.Pixels.end(), 0), 0);

    TCoverageBitmap shifted(alone.Width + 20, alone.Height + 20);
    font->Paint("Hg", shifted, 5, 7);
    int outside = 0;
    for (int y = 0; y < shifted.Height; ++y) {
        for (int x = 0; x < shifted.Width; ++x) {
            const bool inside = x >= 5 && y >= 7 && x < 5 + alone.Width && y < 7 + alone.Height;
            if (inside) {
                ASSERT_EQ(shifted.At(x, y), alone.At(x - 5, y - 7));
            } else {
                outside += shifted.At(x, y);
            }
        }
    }
    EXPECT_EQ(outside, 0);

    // Partly outside on every side: the visible part is painted, nothing is written out of bounds.
    TCoverageBitmap small(6, 6);
    font->Paint("Hg", small, -4, -8);
    font->Paint("Hg", small, 3, 2);
    EXPECT_GT(std::accumulate(small.Pixels.begin(), small.Pixels.end(), 0), 0);
}

TEST(FreeTypeFontSystemTest, AntialiasingUnlessTheStyleAsksOtherwise) {
    auto levels = [](const TCoverageBitmap& b) {
        return std::count_if(b.Pixels.begin(), b.Pixels.end(), [](uint8_t v) { return v != 0 && v != 255; });
    };
    EXPECT_GT(levels(PaintAlone(*Make("Arial", 21), "Wow")), 0);
    const TCoverageBitmap hard = PaintAlone(*Make("Arial", 21, FontStyle::NoAntialias), "Wow");
    EXPECT_EQ(levels(hard), 0);
    EXPECT_GT(std::count(hard.Pixels.begin(), hard.Pixels.end(), 255), 0);
}

TEST(FreeTypeFontSystemTest, UnderlineBelowAndStrikeOutThroughTheText) {
    const std::string text = "ooooo";
    std::unique_ptr<IFont> plain = Make("Arial", 30);
    const TCoverageBitmap p = PaintAlone(*plain, text);
    const TCoverageBitmap u = PaintAlone(*Make("Arial", 30, FontStyle::Underline), text);
    const TCoverageBitmap s = PaintAlone(*Make("Arial", 30, FontStyle::StrikeOut), text);
    const int half = plain->LineHeight() / 2;
    // An "o" has no fully covered row of its own; the bars add them, each in its half of the cell.
    EXPECT_EQ(FullRows(p, 0, p.Height), 0);
    EXPECT_GE(FullRows(u, half, u.Height), 1);
    EXPECT_EQ(FullRows(u, 0, half), 0);
    EXPECT_GE(FullRows(s, 0, half + 4), 1);
    EXPECT_EQ(FullRows(s, half + 4, s.Height), 0);
}

TEST(FreeTypeFontSystemTest, BoldAndItalicChangeTheGlyphs) {
    // Liberation Sans has real bold and italic faces; the narrow face has a real bold and gets its
    // italic made up.
    for (const char* name : {"Arial", "DS Crystal"}) {
        const TCoverageBitmap regular = PaintAlone(*Make(name, 21), "HHHH");
        const TCoverageBitmap bold = PaintAlone(*Make(name, 21, FontStyle::Bold), "HHHH");
        const TCoverageBitmap italic = PaintAlone(*Make(name, 21, FontStyle::Italic), "HHHH");
        auto ink = [](const TCoverageBitmap& b) {
            return std::accumulate(b.Pixels.begin(), b.Pixels.end(), 0);
        };
        EXPECT_GT(ink(bold), ink(regular) * 11 / 10) << name;
        // Slanted to the right: the top row's ink starts further right than the bottom row's.
        auto firstInk = [](const TCoverageBitmap& b, int y) {
            for (int x = 0; x < b.Width; ++x) {
                if (b.At(x, y) > 128)
                    return x;
            }
            return b.Width;
        };
        auto rowRange = [&](const TCoverageBitmap& b, int& top, int& bottom) {
            top = 0;
            while (top < b.Height && RowSum(b, top) == 0)
                ++top;
            bottom = b.Height - 1;
            while (bottom > 0 && RowSum(b, bottom) == 0)
                --bottom;
        };
        int top = 0, bottom = 0;
        rowRange(italic, top, bottom);
        EXPECT_GT(firstInk(italic, top + 1), firstInk(italic, bottom - 1) + 1) << name;
        rowRange(regular, top, bottom);
        EXPECT_LE(std::abs(firstInk(regular, top + 1) - firstInk(regular, bottom - 1)), 1) << name;
    }
}

#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"

#include <gtest/gtest.h>

#include "engine/Picture/TPicture.hpp"
#include "engine/VeltoFont/FontTestRig.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"

namespace {

// A 128 x 40 glyph picture of 16 x 20 tiles (8 columns, 2 rows), each tile one opaque colour whose
// blue value is the tile number, so a drawn pixel tells which tile it came from.
TPicture TilePicture() {
    std::vector<uint32_t> pixels(128 * 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 128; ++x)
            pixels[static_cast<size_t>(y) * 128 + x] = 0xFF804000u | ((y / 20) * 8 + x / 16);
    }
    return TPicture::FromPixels("TPNGObject", 128, 40, pixels);
}

class VeltoBitmapFontTest : public ::testing::Test {
protected:
    VeltoBitmapFontTest() {
        TImageListItem& item = images.ImageList().Add();
        item.SetName("font");
        item.SetPicture(TilePicture());
        EXPECT_TRUE(item.SetTileWidth(16));
        EXPECT_TRUE(item.SetTileHeight(20));
        font.SetVeltoImageList(&images);
        font.SetCharacters("ABCDEFGH");
    }

    // The top-left corner of the last quad drawn.
    TVeltoRenderer::TPoint LastQuadTopLeft() {
        const TVertex& v = font.Renderer().Vertices()[0];
        return {v.x, v.y};
    }

    TFontTestRig rig;
    TVeltoImageList images{&rig.Form};
    TVeltoBitmapFont font{&rig.Form};
};

}  // namespace

TEST_F(VeltoBitmapFontTest, CharactersMapToTheirFirstPositionAndSpaceFallsBackToZero) {
    font.SetCharacters("ABA");
    EXPECT_EQ(font.CharMap('A'), 0);
    EXPECT_EQ(font.CharMap('B'), 1);
    EXPECT_EQ(font.CharMap(' '), 0);
    EXPECT_EQ(font.CharMap('C'), -1);
    EXPECT_EQ(font.CharMap(13), -1);

    font.SetCharacters("xy ");
    EXPECT_EQ(font.CharMap(' '), 2);
    EXPECT_EQ(font.CharMap('A'), -1);

    font.SetCharacters("");
    EXPECT_EQ(font.Characters(), TVeltoBitmapFont::DefaultCharacters());
    EXPECT_EQ(font.Characters().size(), 95u);
    EXPECT_EQ(font.CharMap(' '), 0);
    EXPECT_EQ(font.CharMap('A'), 33);
    EXPECT_EQ(font.CharMap('~'), 94);
    EXPECT_EQ(font.CharMap(127), -1);
}

TEST_F(VeltoBitmapFontTest, ImageIndexBuildsCellTablesFromTheTiles) {
    EXPECT_EQ(font.FontName(), "font");
    EXPECT_EQ(font.CellWidth(), 16);
    EXPECT_EQ(font.CellHeight(), 20);
    EXPECT_FALSE(font.OwnTexture());
    // Texture 128 x 64 by the power-of-two rule (not built yet).
    const struct {
        int entry;
        float left, top, right, bottom;
    } cases[] = {
        {0, 0, 0, 16 / 128.f, 20 / 64.f},
        {9, 16 / 128.f, 20 / 64.f, 32 / 128.f, 40 / 64.f},
        {15, 112 / 128.f, 20 / 64.f, 1, 40 / 64.f},
        // Past the 16 tiles: every entry takes the cell just after the last tile.
        {16, 0, 40 / 64.f, 16 / 128.f, 60 / 64.f},
        {255, 0, 40 / 64.f, 16 / 128.f, 60 / 64.f},
    };
    for (const auto& c : cases) {
        const TVeltoBitmapFont::TGlyphRect& r = font.GlyphRect(c.entry);
        EXPECT_FLOAT_EQ(r.Left, c.left) << c.entry;
        EXPECT_FLOAT_EQ(r.Top, c.top) << c.entry;
        EXPECT_FLOAT_EQ(r.Right, c.right) << c.entry;
        EXPECT_FLOAT_EQ(r.Bottom, c.bottom) << c.entry;
        EXPECT_EQ(font.GlyphSize(c.entry).Width, 16);
        EXPECT_EQ(font.GlyphSize(c.entry).Height, 20);
    }
}

TEST_F(VeltoBitmapFontTest, InvalidImageIndexLeavesTheTablesAlone) {
    TImageListItem& other = images.ImageList().Add();
    other.SetName("other");
    other.SetPicture(TPicture::FromPixels("TPNGObject", 8, 8, std::vector<uint32_t>(64, 0xFFFFFFFFu)));

    font.SetVeltoImageIndex(-1);
    EXPECT_EQ(font.VeltoImageIndex(), 0);
    font.SetVeltoImageIndex(5);
    EXPECT_EQ(font.VeltoImageIndex(), 5);  // stored, nothing built
    EXPECT_EQ(font.FontName(), "font");
    EXPECT_EQ(font.CellWidth(), 16);
    font.SetVeltoImageIndex(1);
    EXPECT_EQ(font.FontName(), "other");
    EXPECT_EQ(font.CellWidth(), 8);
}

TEST_F(VeltoBitmapFontTest, WidthAndHeightFollowTheGlyphTables) {
    EXPECT_EQ(font.TextWidth(""), 1);
    EXPECT_EQ(font.TextWidth("AB"), 32);
    EXPECT_EQ(font.TextWidth("A\r\nB"), 32);  // line breaks have no glyph
    EXPECT_EQ(font.TextWidth("A B"), 48);     // space takes tile 0
    font.SetSpacing(2);
    EXPECT_EQ(font.TextWidth("AB"), 32);
    font.SetScaleX(0.15625f);  // 16 x 0.15625 = 2.5, rounded to even
    EXPECT_EQ(font.TextWidth("AB"), 4);
    EXPECT_EQ(font.TextHeight(), 20);
    font.SetScaleY(0.5f);
    EXPECT_EQ(font.TextHeight(), 10);

    TVeltoBitmapFont empty(&rig.Form);
    EXPECT_EQ(empty.CellHeight(), 0);
    EXPECT_EQ(empty.TextHeight(), 1);
}

TEST_F(VeltoBitmapFontTest, PenStartsAtTheAnchorAndAdvancesByGlyphAndSpacing) {
    rig.Screen->Initialize();
    ASSERT_EQ(font.FontName(), "font");
    font.SetCharacters("ABCDEFGH");
    rig.Frame([&] {
        font.SetPositionMode(TPositionMode::pmCenter);
        // Five characters of 16 x 20: (X - 40, Y - 5). Spaces draw no quad.
        font.TextOut(400, 300, 0, 1, 1, 0xFFFFFFFFu, "A    ", 0);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().x, 360);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().y, 295);

        font.SetPositionMode(TPositionMode::pmTopLeft);
        font.SetSpacing(2);
        font.TextOut(100, 50, 0, 1, 1, 0xFFFFFFFFu, "AB", 0);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().x, 118);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().y, 50);
        font.SetSpacing(0);

        // A carriage return goes back to X one cell and the line space lower; a lone line feed has
        // no glyph and does not move the pen.
        font.TextOut(100, 50, 0, 1, 1, 0xFFFFFFFFu, "AA\rB", 0);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().x, 100);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().y, 80);
        font.TextOut(100, 50, 0, 1, 1, 0xFFFFFFFFu, "A\nB", 0);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().x, 116);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().y, 50);
        // In centred mode the line still restarts at the call's X.
        font.SetPositionMode(TPositionMode::pmCenter);
        font.TextOut(400, 300, 0, 1, 1, 0xFFFFFFFFu, "AA\rB", 0);
        EXPECT_FLOAT_EQ(LastQuadTopLeft().x, 400);
    });
}

TEST_F(VeltoBitmapFontTest, EachCharacterShowsItsTile) {
    rig.Screen->Initialize();
    font.SetCharacters("ABCDEFGHIJ");
    const auto frame = rig.Frame([&] { font.TextOut(10, 10, 0, 1, 1, 0xFFFFFFFFu, "BJ", 0); });
    auto tileAt = [&](int x, int y) { return frame[static_cast<size_t>(y) * 800 + x] & 0xFFu; };
    EXPECT_EQ(tileAt(12, 12), 1u);
    EXPECT_EQ(tileAt(25, 29), 1u);
    EXPECT_EQ(tileAt(28, 12), 9u);
    EXPECT_EQ(tileAt(41, 29), 9u);
    EXPECT_EQ(frame[static_cast<size_t>(12) * 800 + 8], 0u);  // left of the text
}

TEST_F(VeltoBitmapFontTest, TextWithoutAGlyphTextureDrawsNothing) {
    // Before the device exists the item has no texture.
    font.TextOut(10, 10, 0, 1, 1, 0xFFFFFFFFu, "ABC", 0);
    rig.Screen->Initialize();
    // An index that is no longer in the list.
    font.SetVeltoImageIndex(3);
    const auto frame = rig.Frame([&] { font.TextOut(10, 10, 0, 1, 1, 0xFFFFFFFFu, "ABC", 0); });
    for (uint32_t p : frame)
        ASSERT_EQ(p, 0u);
}

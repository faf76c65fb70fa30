#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "engine/Core/Platform/FontSystem.hpp"
#include "engine/VeltoBitmapFont/LimitedGraphics.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoFont/FontTestRig.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"

namespace {

class BitmapFontSheetTest : public ::testing::Test {
protected:
    BitmapFontSheetTest() { rig.Screen->Initialize(); }

    // The sheet's texels as 16-bit words.
    std::vector<uint16_t> SheetTexels() const {
        const ITexture* sheet = font.SheetTexture();
        std::vector<uint16_t> texels(static_cast<size_t>(sheet->Width()) *
                                     static_cast<size_t>(sheet->Height()));
        for (int y = 0; y < sheet->Height(); ++y) {
            std::memcpy(&texels[static_cast<size_t>(y) * static_cast<size_t>(sheet->Width())],
                        sheet->Texels() + static_cast<std::ptrdiff_t>(y) * sheet->Pitch(),
                        static_cast<size_t>(sheet->Width()) * 2);
        }
        return texels;
    }

    TFontTestRig rig;
    TVeltoBitmapFont font{&rig.Form};
};

}  // namespace

TEST(BitmapFontSheetRulesTest, SheetSide) {
    const struct {
        int count, size;
        bool fixed;
        int side;
    } cases[] = {
        {95, 20, false, 256}, {95, 21, false, 512}, {95, 40, false, 512}, {95, 41, false, 1024},
        {95, 12, false, 256}, {95, 20, true, 512},  // Round(sqrt(95 x 2 x 21 x 21)) = 289
        {1, 10, true, 16},    {2, 1, true, 4},      // Round(sqrt(8)) = 3
        {95, 41, true, 1024}, {0, 20, true, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TVeltoBitmapFont::SheetSide(c.count, c.size, c.fixed), c.side) << c.count << " " << c.size;
    }
}

TEST(BitmapFontSheetRulesTest, TexelFromPaintedBlue) {
    const struct {
        uint8_t blue;
        uint16_t texel;
    } cases[] = {{255, 0xFFFF}, {0, 0}, {15, 0}, {16, 0x1FFF}, {128, 0x8FFF}, {240, 0xFFFF}, {239, 0xEFFF}};
    for (const auto& c : cases)
        EXPECT_EQ(TVeltoBitmapFont::SheetTexel(c.blue), c.texel) << int(c.blue);
}

TEST_F(BitmapFontSheetTest, SheetSideFollowsTheSize) {
    for (const auto& [size, side] : {std::pair{20, 256}, std::pair{21, 512}, std::pair{41, 1024}}) {
        font.CreateFromSystemFont("DS Crystal", TVeltoBitmapFont::DefaultCharacters(), size, 0);
        ASSERT_NE(font.SheetTexture(), nullptr);
        EXPECT_EQ(font.SheetTexture()->Width(), side) << size;
        EXPECT_EQ(font.SheetTexture()->Height(), side) << size;
        EXPECT_EQ(font.SheetTexture()->Format(), TTextureFormat::A4R4G4B4);
        EXPECT_FLOAT_EQ(font.TextureScale(), 1);
    }
}

TEST_F(BitmapFontSheetTest, SystemFontModeTablesAndTheDigitalFacesSheetFits) {
    font.CreateFromSystemFont("DS Crystal", TVeltoBitmapFont::DefaultCharacters(), 20, 0);
    EXPECT_TRUE(font.OwnTexture());
    EXPECT_EQ(font.FontName(), "DS Crystal");
    for (int code = 0; code < 256; ++code)
        ASSERT_EQ(font.CharMap(static_cast<uint8_t>(code)), code);

    // The cell is the size of "a" in the face at 27 pixels (20 points).
    std::unique_ptr<IFont> face = rig.Fonts.CreateFont({"DS Crystal", 27, 0});
    EXPECT_EQ(font.CellWidth(), face->Extent("a").Width);
    EXPECT_EQ(font.CellHeight(), face->LineHeight());
    EXPECT_EQ(font.GlyphSize('W').Width, face->Extent("W").Width);

    // Glyphs are laid out left to right, 2 pixels apart, rows wrapping before the right edge; the
    // whole set must lie on the 256 x 256 sheet.
    float right = 0, bottom = 0;
    for (int code = 32; code <= 126; ++code) {
        const TVeltoBitmapFont::TGlyphRect& r = font.GlyphRect(code);
        right = std::max(right, r.Right);
        bottom = std::max(bottom, r.Bottom);
    }
    const TVeltoBitmapFont::TGlyphRect& space = font.GlyphRect(' ');
    const TVeltoBitmapFont::TGlyphRect& bang = font.GlyphRect('!');
    EXPECT_FLOAT_EQ(space.Left, 0);
    EXPECT_FLOAT_EQ(space.Top, 0);
    EXPECT_FLOAT_EQ(space.Right * 256, font.GlyphSize(' ').Width + 1);
    EXPECT_FLOAT_EQ(bang.Left * 256, font.GlyphSize(' ').Width + 2);
    std::cout << "95-glyph \"DS Crystal\" sheet at size 20: glyphs reach x " << right * 256 << ", y "
              << bottom * 256 << " of 256 x 256\n";
    EXPECT_LE(right, 1);
    EXPECT_LE(bottom, 1);
}

TEST_F(BitmapFontSheetTest, TexelsCarryTheCoverageLevelAsAlphaOnWhite) {
    font.CreateFromSystemFont("Arial", "W", 20, FontStyle::NoAntialias);
    std::vector<uint16_t> texels = SheetTexels();
    const auto solid = std::count(texels.begin(), texels.end(), uint16_t{0xFFFF});
    EXPECT_GT(solid, 50);
    EXPECT_EQ(solid + std::count(texels.begin(), texels.end(), uint16_t{0}),
              static_cast<long>(texels.size()));

    font.CreateFromSystemFont("Arial", "W", 20, 0);
    texels = SheetTexels();
    bool partial = false;
    for (uint16_t t : texels) {
        ASSERT_TRUE(t == 0 || (t & 0x0FFF) == 0x0FFF) << std::hex << t;
        partial = partial || (t != 0 && t != 0xFFFF);
    }
    EXPECT_TRUE(partial);
}

TEST_F(BitmapFontSheetTest, ItalicAndFixedCellAdjustments) {
    std::unique_ptr<IFont> italic = rig.Fonts.CreateFont({"Arial", 27, FontStyle::Italic});
    font.CreateFromSystemFont("Arial", "AB", 20, FontStyle::Italic);
    const int w = italic->Extent("A").Width + 1, h = italic->LineHeight() + 2;
    EXPECT_EQ(font.GlyphSize('A').Width, w);
    EXPECT_EQ(font.GlyphSize('A').Height, h);
    EXPECT_FLOAT_EQ(font.GlyphRect('A').Right * 256, w - 1);
    EXPECT_FLOAT_EQ(font.GlyphRect('A').Bottom * 256, h + 1);
    EXPECT_FLOAT_EQ(font.GlyphRect('B').Left * 256, w + 2);

    // Fixed cells: every glyph takes the cell of "W", italic or not; the sheet side from the cell rule.
    std::unique_ptr<IFont> plain = rig.Fonts.CreateFont({"Arial", 27, 0});
    font.CreateFromSystemFont("Arial", "iW", 20, TVeltoBitmapFont::kFixedCells);
    EXPECT_EQ(font.CellWidth(), plain->Extent("W").Width);
    EXPECT_EQ(font.GlyphSize('i').Width, font.CellWidth());
    EXPECT_FLOAT_EQ(font.GlyphRect('i').Right * font.SheetTexture()->Width(), font.CellWidth() + 1);
    EXPECT_EQ(font.SheetTexture()->Width(), 64);  // Round(sqrt(2 x 2 x 21 x 21)) = 42
}

TEST_F(BitmapFontSheetTest, CodesOffTheSheetHaveNoGlyph) {
    font.CreateFromSystemFont("Arial", "AB", 20, 0);
    EXPECT_EQ(font.TextWidth("AB"), font.TextWidth("A\nB\r"));
    EXPECT_EQ(font.TextWidth("C"), 1);
}

TEST_F(BitmapFontSheetTest, DeviceStepReturnsToImageModeOrBuildsTheDefaultSheet) {
    // Without an image list the device step made an "Arial" 12 bold sheet.
    EXPECT_TRUE(font.OwnTexture());
    EXPECT_EQ(font.FontName(), "Arial");
    EXPECT_EQ(font.SheetTexture()->Width(), 256);

    TVeltoImageList images(&rig.Form);
    TImageListItem& item = images.ImageList().Add();
    item.SetName("glyphs");
    item.SetPicture(TPicture::FromPixels("TPNGObject", 32, 16, std::vector<uint32_t>(32 * 16, 0xFFFFFFFFu)));
    ASSERT_TRUE(item.SetTileWidth(8));
    font.SetVeltoImageList(&images);
    font.CreateFromSystemFont("DS Crystal", "", 20, 0);
    EXPECT_TRUE(font.OwnTexture());

    ASSERT_TRUE(rig.Screen->ResetDevice());
    EXPECT_FALSE(font.OwnTexture());
    EXPECT_EQ(font.FontName(), "glyphs");
    EXPECT_EQ(font.CellWidth(), 8);
    EXPECT_EQ(font.CharMap('A'), 33);  // Characters kept: the sheet's default set, now as tiles
    EXPECT_EQ(font.CharMap(200), -1);
}

TEST_F(BitmapFontSheetTest, DrawsTheSheetsGlyphsThroughTheScreen) {
    font.CreateFromSystemFont("DS Crystal", "", 20, 0);
    auto ink = [](const std::vector<uint32_t>& frame) {
        long sum = 0;
        for (uint32_t p : frame)
            sum += p & 0xFFu;
        return sum;
    };
    EXPECT_GT(ink(rig.Frame([&] { font.TextOut(100, 100, 0, 1, 1, 0xFFFFFFFFu, "Zarnix", 0); })), 0);
    EXPECT_EQ(ink(rig.Frame([&] { font.TextOut(100, 100, 0, 1, 1, 0xFFFFFFFFu, "   ", 0); })), 0);
    // Unlike system-font text, a faded screen darkens it.
    rig.Screen->SetBlue(0);
    EXPECT_EQ(ink(rig.Frame([&] { font.TextOut(100, 100, 0, 1, 1, 0xFFFFFFFFu, "Zarnix", 0); })), 0);
}

TEST(BitmapFontSheetLimitTest, ADevicesTextureLimitShrinksTheSheetAndItsGlyphs) {
    TLimitedGraphics graphics(256);
    TFontTestRig rig(&graphics);
    TVeltoBitmapFont font(&rig.Form);
    rig.Screen->Initialize();

    // Size 21 asks for 512; the device takes 256, so the face is painted at half the dots per inch:
    // 21 x 48 / 72 = 14 pixels, and the glyphs are stretched back by 1 / 0.5 on the screen.
    font.CreateFromSystemFont("Arial", "", 21, 0);
    EXPECT_FLOAT_EQ(font.TextureScale(), 0.5f);
    EXPECT_EQ(font.SheetTexture()->Width(), 256);
    std::unique_ptr<IFont> face = rig.Fonts.CreateFont({"Arial", 14, 0});
    EXPECT_EQ(font.CellWidth(), 2 * face->Extent("a").Width);
    EXPECT_EQ(font.CellHeight(), 2 * face->LineHeight());

    // Within the limit nothing shrinks.
    font.CreateFromSystemFont("Arial", "", 20, 0);
    EXPECT_FLOAT_EQ(font.TextureScale(), 1);
}

// The same text on a device whose texture limit halves the sheet keeps its size on the screen, within
// what painting the face at half size changes in its metrics (it used to come out at a quarter).
TEST(BitmapFontSheetLimitTest, TextKeepsItsSizeOnADeviceWithASmallTextureLimit) {
    // Inked columns and rows of the text drawn at (100, 100), as the width and height it covers.
    const auto inkedSize = [](int textureLimit) {
        TLimitedGraphics graphics(textureLimit);
        TFontTestRig rig(&graphics);
        TVeltoBitmapFont font(&rig.Form);
        rig.Screen->Initialize();
        font.CreateFromSystemFont("Arial", "", 21, 0);
        const std::vector<uint32_t> frame =
            rig.Frame([&] { font.TextOut(100, 100, 0, 1, 1, 0xFFFFFFFFu, "WMW", 0); });
        int left = 800, right = -1, top = 600, bottom = -1;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if ((frame[static_cast<size_t>(y) * 800 + x] & 0xFF) > 0x40) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        }
        return std::pair{right - left + 1, bottom - top + 1};
    };
    const auto [fullWidth, fullHeight] = inkedSize(4096);
    const auto [limitedWidth, limitedHeight] = inkedSize(256);
    ASSERT_GT(fullWidth, 20);
    EXPECT_NEAR(limitedWidth, fullWidth, fullWidth * 0.15);
    EXPECT_NEAR(limitedHeight, fullHeight, fullHeight * 0.2);
}

/*
 * Draws image-list items into a headless screen and checks the pixels that come out and the four
 * vertices the renderer last received. The fixture adds two pictures to the screen's list and
 * builds their textures before each test body runs. Each test draws inside S.Frame, which returns
 * the frame's pixels. It then reads rows of those pixels as strings of colour kinds through Kind
 * and Row, or inspects Quad for corner positions, texture coordinates and diffuse colour.
 */
#include <gtest/gtest.h>

#include "engine/VeltoImageList/HeadlessScreen.hpp"

namespace {

// Opaque colours packed as 0xAARRGGBB, the layout Kind's shifts read.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// The dominant colour of a drawn pixel (white texels under the screen colour come out as 253/254).
char Kind(uint32_t p) {
    // Alpha is ignored; e.g. kGreen 0xFF00FF00 splits into r = 0, g = 255, b = 0, so Kind returns
    // 'g'.
    const uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (r > 200 && g < 40 && b < 40)
        return 'r';
    if (g > 200 && r < 40 && b < 40)
        return 'g';
    if (b > 200 && r < 40 && g < 40)
        return 'b';
    // Background where nothing was drawn reads as '.' in every row check below.
    if (r < 10 && g < 10 && b < 10)
        return '.';
    // Mixed colours come out as '?', so a row check fails visibly instead of matching a wrong
    // colour.
    return '?';
}

// The kinds of a row of pixels from x0 to x1 inclusive.
std::string Row(const std::vector<uint32_t>& pixels, int y, int x0, int x1) {
    std::string s;
    // Inclusive on both ends: Row(pixels, 10, 9, 12) yields four characters for x = 9, 10, 11, 12.
    for (int x = x0; x <= x1; ++x)
        s += Kind(THeadlessScreen::At(pixels, x, y));
    return s;
}

struct TDrawFixture : ::testing::Test {
    THeadlessScreen S;
    // Two 2 x 2 tiles side by side: red, then green; and a 2 x 1 picture red | blue.
    TImageListItem& Tiles =
        AddPicture(S.List, "tiles", 4, 2, {kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen}, 2, 2);
    TImageListItem& Pair = AddPicture(S.List, "pair", 2, 1, {kRed, kBlue});
    // Pictures that a test adds later need their own LoadTexture before they draw.
    TDrawFixture() { S.List.InitTextures(); }

    // Vertices of the most recent quad, so a check reads the last draw of the preceding frame.
    const std::array<TVertex, 4>& Quad() { return S.List.Renderer().Vertices(); }
};

}  // namespace

// Tiles is 4 x 2 cut into 2 x 2 tiles, so pattern 0 is the red half and pattern 1 the green one; 2
// and 99 both clamp to 1. The '.' border around each 2 x 2 block shows that a tile covers exactly
// its pixels, with nothing from its neighbour.
TEST_F(TDrawFixture, PatternsCoverExactlyTheirTileAndClampToTheLast) {
    const auto pixels = S.Frame([&] {
        Tiles.DrawPattern(10, 10, 0);
        Tiles.DrawPattern(20, 10, 1);
        Tiles.DrawPattern(30, 10, 2);  // past the last tile: the last one
        Tiles.DrawPattern(40, 10, 99);
    });
    EXPECT_EQ(Row(pixels, 9, 9, 12), "....");
    EXPECT_EQ(Row(pixels, 10, 9, 12), ".rr.");
    EXPECT_EQ(Row(pixels, 11, 9, 12), ".rr.");
    EXPECT_EQ(Row(pixels, 12, 9, 12), "....");
    EXPECT_EQ(Row(pixels, 10, 19, 22), ".gg.");
    EXPECT_EQ(Row(pixels, 11, 29, 32), ".gg.");
    EXPECT_EQ(Row(pixels, 10, 39, 42), ".gg.");
}

// The flag after the colour swaps top and bottom (column's red over blue becomes blue over red),
// and the next one swaps left and right (Pair's "rb" becomes "br").
TEST_F(TDrawFixture, MirrorAndFlipSwapTheTexels) {
    TImageListItem& column = AddPicture(S.List, "column", 1, 2, {kRed, kBlue});
    // column was added after the fixture's InitTextures, so it builds its own texture.
    column.LoadTexture();
    const auto pixels = S.Frame([&] {
        Pair.DrawEx(10, 10, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, false, -1, 0);
        Pair.DrawEx(10, 12, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, true, -1, 0);
        column.DrawEx(20, 10, 0, 0, 0, 1, 1, 0xFFFFFFFF, true, false, -1, 0);
    });
    EXPECT_EQ(Row(pixels, 10, 10, 11), "rb");
    EXPECT_EQ(Row(pixels, 12, 10, 11), "br");
    EXPECT_EQ(Row(pixels, 10, 20, 20), "b");
    EXPECT_EQ(Row(pixels, 11, 20, 20), "r");
}

// wide is 100 x 50 in 10 x 10 tiles; its texture is padded to 128 x 64, so every u and v is a
// pixel position divided by those sizes.
TEST_F(TDrawFixture, WholePictureTexCoordsAndCorners) {
    TImageListItem& wide = AddPicture(S.List, "wide", 100, 50, std::vector<uint32_t>(5000, kRed), 10, 10);
    wide.LoadTexture();
    S.Frame([&] { wide.DrawPattern(0, 0, -1); });
    // Corners of the tile rectangle; the texture coordinates of the whole picture.
    EXPECT_FLOAT_EQ(Quad()[0].x, -0.5f);
    EXPECT_FLOAT_EQ(Quad()[0].y, -0.5f);
    EXPECT_FLOAT_EQ(Quad()[2].x, 10.0f);
    EXPECT_FLOAT_EQ(Quad()[2].y, 10.0f);
    EXPECT_FLOAT_EQ(Quad()[2].u, 100.0f / 128);
    EXPECT_FLOAT_EQ(Quad()[2].v, 50.0f / 64);
    EXPECT_FLOAT_EQ(Quad()[0].u, 0);
    // Tile 12 of a 10 x 5 grid: column 2, row 1.
    S.Frame([&] { wide.DrawPattern(0, 0, 12); });
    // Tile 12 is column 12 % 10 = 2 and row 12 / 10 = 1, so it spans pixels (20,10) to (30,20).
    EXPECT_FLOAT_EQ(Quad()[0].u, 20.0f / 128);
    EXPECT_FLOAT_EQ(Quad()[0].v, 10.0f / 64);
    EXPECT_FLOAT_EQ(Quad()[2].u, 30.0f / 128);
    EXPECT_FLOAT_EQ(Quad()[2].v, 20.0f / 64);
}

// tile is 32 x 16 drawn at (100,100) with centre fractions 0.5, so it turns about (116,108).
TEST_F(TDrawFixture, RotationAndScaleAboutTheTileCentre) {
    TImageListItem& tile = AddPicture(S.List, "tile", 32, 16, std::vector<uint32_t>(512, kRed));
    tile.LoadTexture();
    S.Frame([&] { tile.DrawEx(100, 100, 90, 0.5f, 0.5f, 1, 1, 0xFFFFFFFF, false, false, 0, 0); });
    // Rotated a quarter turn clockwise about (116, 108).
    const float expected[4][2] = {{124.5f, 91.5f}, {124.5f, 124}, {108, 124}, {108, 91.5f}};
    // Each corner's offset (dx,dy) from the centre goes to (-dy,dx). Corner 0 at (99.5,99.5) is
    // (-16.5,-8.5) away and lands at (116+8.5, 108-16.5) = (124.5, 91.5).
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(Quad()[k].x, expected[k][0], 1e-4) << k;
        EXPECT_NEAR(Quad()[k].y, expected[k][1], 1e-4) << k;
    }
    // A scale of 0 draws at scale 1; scale 2 doubles about the centre.
    S.Frame([&] { tile.DrawEx(100, 100, 0, 0.5f, 0.5f, 0, 0, 0xFFFFFFFF, false, false, 0, 0); });
    EXPECT_FLOAT_EQ(Quad()[0].x, 99.5f);
    EXPECT_FLOAT_EQ(Quad()[2].y, 116);
    S.Frame([&] { tile.DrawEx(100, 100, 0, 0.5f, 0.5f, 2, 1, 0xFFFFFFFF, false, false, 0, 0); });
    // An x scale of 2 doubles offsets about x = 116, the half-pixel included: -16.5 × 2 gives 83
    // and +16 × 2 gives 148.
    EXPECT_FLOAT_EQ(Quad()[0].x, 83);
    EXPECT_FLOAT_EQ(Quad()[2].x, 148);
}

// DrawColors takes one colour per corner, and only corner 0's diffuse is checked. DrawStretch
// fills the rectangle from (20,20) to (24,22) with the green tile, so pixels x 21..24 on rows 21
// and 22 turn green.
TEST_F(TDrawFixture, ColoursStretchAndBlendModes) {
    const auto pixels = S.Frame([&] {
        Tiles.DrawColors(10, 10, 0, 0, 0, 1, 1, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000, false, false,
                         0, 0);
        Tiles.DrawStretch(20, 20, 24, 22, 1, 1, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 1, 0);
    });
    EXPECT_EQ(Quad()[0].Diffuse, 0xFEFEFEFEu);  // after the screen colour
    EXPECT_EQ(Row(pixels, 20, 20, 26), ".......");
    EXPECT_EQ(Row(pixels, 21, 20, 26), ".gggg..");
    EXPECT_EQ(Row(pixels, 22, 20, 26), ".gggg..");
    EXPECT_EQ(Row(pixels, 23, 20, 26), ".......");

    // A blend mode argument of 3 becomes the screen's mode, -1 leaves the current mode as it is,
    // and DrawPattern sets mode 0.
    S.Frame([&] { Tiles.DrawEx(0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, false, 0, 3); });
    EXPECT_EQ(S.Screen->BlendMode(), 3);
    S.Frame([&] { Tiles.DrawEx(0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, false, 0, -1); });
    EXPECT_EQ(S.Screen->BlendMode(), 3);
    S.Frame([&] { Tiles.DrawPattern(0, 0, 0); });
    EXPECT_EQ(S.Screen->BlendMode(), 0);
}

// DrawAlpha with its flag true sets the device's destination factor to One. A later draw in mode
// 0, already current, leaves it there; only DrawAlpha with the flag false brings back InvSrcAlpha.
TEST_F(TDrawFixture, DrawAlphaLeavesItsDestinationFactorUntilTheModeChanges) {
    IRenderDevice& device = *S.Screen->Device();
    S.Frame([&] { Tiles.DrawAlpha(0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, true, 0, 0); });
    EXPECT_EQ(device.DestBlend(), TBlendFactor::One);
    EXPECT_EQ(Quad()[0].Diffuse, 0xFEFEFEFEu);
    // Mode 0 is current, so the additive factor stays for the next draws.
    S.Frame([&] { Tiles.DrawPattern(0, 0, 0); });
    EXPECT_EQ(device.DestBlend(), TBlendFactor::One);
    S.Frame([&] { Tiles.DrawAlpha(0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, 0, 0); });
    EXPECT_EQ(device.DestBlend(), TBlendFactor::InvSrcAlpha);
}

// An item never given a texture draws nothing. One whose 4 x 4 tiles exceed its 2 x 2 picture
// draws nothing for tile 0, yet with -1 it draws the whole picture into the 4 x 4 tile rectangle,
// seen as four red pixels in a row.
TEST_F(TDrawFixture, ItemsWithoutTextureOrWithOversizedTilesDrawNothing) {
    TImageListItem& unbuilt = AddPicture(S.List, "unbuilt", 2, 2, std::vector<uint32_t>(4, kRed));
    TImageListItem& oversized = AddPicture(S.List, "big", 2, 2, std::vector<uint32_t>(4, kRed), 4, 4);
    oversized.LoadTexture();
    const auto pixels = S.Frame([&] {
        unbuilt.DrawPattern(10, 10, 0);
        oversized.DrawPattern(20, 10, 0);
        oversized.DrawPattern(30, 10, -1);  // the whole picture still works
    });
    EXPECT_EQ(Row(pixels, 10, 9, 12), "....");
    EXPECT_EQ(Row(pixels, 10, 19, 24), "......");
    EXPECT_EQ(Row(pixels, 10, 30, 33), "rrrr");
}

/*
 * Checks the colour helpers: packing ARGB from components, converting BGR-ordered colours to ARGB
 * with full alpha, and resolving system colours through SystemColor.
 */
#include <gtest/gtest.h>

#include "engine/Core/Color.hpp"

TEST(Color, MakeARGBPacksAlphaRedGreenBlue) {
    EXPECT_EQ(MakeARGB(0x12, 0x34, 0x56, 0x78), 0x78123456u);
    // Only the low byte of each component counts.
    EXPECT_EQ(MakeARGB(0x1FF, 0, 0, 0x100), 0x00FF0000u);
}

TEST(Color, ColorToD3DConvertsBgrAndKeepsArgb) {
    EXPECT_EQ(ColorToD3D(0x0000FF), 0xFFFF0000u);  // clRed
    EXPECT_EQ(ColorToD3D(0xFF0000), 0xFF0000FFu);  // clBlue
    EXPECT_EQ(ColorToD3D(-1), 0xFFFFFFFFu);
    EXPECT_EQ(ColorToD3D(0x80112233), 0x80112233u);
}

TEST(Color, ColorToARGBResolvesSystemColoursAndDropsTopByte) {
    EXPECT_EQ(ColorToARGB(0x00FF00, 0), 0x0000FF00u);
    // The top byte 0x12 is dropped and the alpha argument 255 is used instead; the low bytes are
    // BGR, so 0x000080 becomes red 0x80.
    EXPECT_EQ(ColorToARGB(0x12000080, 255), 0xFF800000u);
    const uint32_t face = SystemColor(15);
    EXPECT_EQ(ColorToARGB(0xFF00000F, 255), MakeARGB(face & 0xFF, (face >> 8) & 0xFF, face >> 16, 255));
}

/*
 * These tests check how texel formats widen to 32-bit ARGB and how TSoftwareTexture stores a
 * level. The texture keeps the raw words repacked without row padding, an ARGB copy sized to its
 * content, and the content rectangle, which is the bounding box of nonzero words.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/software/TSoftwareTexture.hpp"
#include "platform/software/TexelFormat.hpp"

TEST(TexelFormat, NarrowChannelsWidenByBitReplication) {
    struct TCase {
        TTextureFormat Format;
        uint32_t Word;
        uint32_t Argb;
    };
    // Worked cases: in R5G6B5, 0x8410 has red 16, which widens by repeating its top bits to 0x84,
    // and green 32, which widens to 0x82. A1R5G5B5 with a clear top bit gives alpha 0, while
    // X1R5G5B5 and X8R8G8B8 force alpha to FF.
    const TCase cases[] = {
        {TTextureFormat::A4R4G4B4, 0xF80Fu, 0xFF8800FFu},
        {TTextureFormat::A4R4G4B4, 0x0000u, 0x00000000u},
        {TTextureFormat::R5G6B5, 0xFFFFu, 0xFFFFFFFFu},
        {TTextureFormat::R5G6B5, 0x8410u, 0xFF848284u},
        {TTextureFormat::A1R5G5B5, 0x7C00u, 0x00FF0000u},
        {TTextureFormat::A1R5G5B5, 0x801Fu, 0xFF0000FFu},
        {TTextureFormat::X1R5G5B5, 0x03E0u, 0xFF00FF00u},
        {TTextureFormat::X8R8G8B8, 0x00123456u, 0xFF123456u},
        {TTextureFormat::A8R8G8B8, 0x00123456u, 0x00123456u},
    };
    for (const TCase& c : cases) {
        uint8_t bytes[4];
        // ExpandTexel takes bytes, so the word is copied in the machine's own byte order.
        std::memcpy(bytes, &c.Word, 4);
        EXPECT_EQ(ExpandTexel(c.Format, bytes), c.Argb) << std::hex << c.Word;
    }
}

TEST(TexelFormat, SixteenBitTexturesKeepTheirRawWordsWithoutPadding) {
    // Two rows of two texels, given with a padded pitch of 6 bytes.
    const uint16_t rows[6] = {0xF000, 0x0F00, 0xAAAA, 0x00F0, 0x000F, 0xBBBB};
    auto texture = TSoftwareTexture::Create(2, 2, TTextureFormat::A4R4G4B4, rows, 6);
    ASSERT_NE(texture, nullptr);
    // Two 16-bit texels make a packed pitch of 4 bytes.
    EXPECT_EQ(texture->Pitch(), 4);
    const auto* raw = reinterpret_cast<const uint16_t*>(texture->Texels());
    EXPECT_EQ(raw[0], 0xF000);
    EXPECT_EQ(raw[1], 0x0F00);
    EXPECT_EQ(raw[2], 0x00F0);
    EXPECT_EQ(raw[3], 0x000F);
    // 0xF000 widens to opaque black, and 0x000F to blue with alpha 0.
    EXPECT_EQ(texture->Argb()[0], 0xFF000000u);
    EXPECT_EQ(texture->Argb()[3], 0x000000FFu);
}

// A picture at the top left of a power-of-two texture: only its rectangle of texels is kept for
// drawing, while the whole level, margin of 0 included, still reads as given.
TEST(SoftwareTexture, KeepsThePicturesRectangleAndReadsTheWholeLevel) {
    std::vector<uint32_t> level(8 * 4, 0u);
    level[0] = 0xFF102030u;
    level[2 * 8 + 4] = 0x01000000u;  // the lowest, rightmost texel that is not 0
    // A word with alpha 0 still counts as content when any of its bits is set.
    level[1 * 8 + 1] = 0x00000001u;
    auto texture = TSoftwareTexture::Create(8, 4, TTextureFormat::A8R8G8B8, level.data(), 32);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->ContentWidth(), 5);
    EXPECT_EQ(texture->ContentHeight(), 3);
    // Argb is laid out with the content width of 5 as its stride, so texel (4, 2) sits at index
    // 14.
    EXPECT_EQ(texture->Argb()[2 * 5 + 4], 0x01000000u);
    // The pitch stays 32 bytes for the full 8-wide level.
    EXPECT_EQ(texture->Pitch(), 32);
    EXPECT_EQ(std::memcmp(texture->Texels(), level.data(), level.size() * 4), 0);
    EXPECT_EQ(texture->FullArgb(), level);

    const std::vector<uint32_t> clear(4, 0u);
    auto empty = TSoftwareTexture::Create(2, 2, TTextureFormat::A8R8G8B8, clear.data(), 8);
    // An all-zero level has a 0 x 0 content rectangle, yet its texels are kept.
    EXPECT_EQ(empty->ContentWidth(), 0);
    EXPECT_EQ(empty->ContentHeight(), 0);
    EXPECT_EQ(std::memcmp(empty->Texels(), clear.data(), 16), 0);
}

#include <gtest/gtest.h>

#include "engine/Picture/BmpCodec.hpp"
#include "support/TAllocationCap.hpp"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A BMP file with an info header of 40 bytes (or 12 for the core header), the given palette (BGRA
// entries, or BGR for the core header), optional bit fields, and the pixel bytes as they are stored.
struct TBmpSpec {
    int InfoSize = 40;
    int Width = 0;
    int Height = 0;
    int Bits = 24;
    uint32_t Compression = 0;
    std::vector<uint32_t> Palette;  // 0x00RRGGBB
    std::vector<uint32_t> Masks;    // written after a 40-byte header
    std::vector<uint8_t> Data;
};

std::vector<uint8_t> MakeBmp(const TBmpSpec& s) {
    std::vector<uint8_t> info;
    if (s.InfoSize == 12) {
        Put32(info, 12), Put16(info, s.Width), Put16(info, s.Height), Put16(info, 1), Put16(info, s.Bits);
    } else {
        Put32(info, s.InfoSize), Put32(info, s.Width), Put32(info, static_cast<uint32_t>(s.Height));
        Put16(info, 1), Put16(info, s.Bits), Put32(info, s.Compression), Put32(info, s.Data.size());
        Put32(info, 0), Put32(info, 0), Put32(info, s.Palette.size()), Put32(info, 0);
        info.resize(s.InfoSize, 0);
    }
    for (uint32_t m : s.Masks)
        Put32(info, m);
    for (uint32_t c : s.Palette) {
        info.push_back(static_cast<uint8_t>(c)), info.push_back(static_cast<uint8_t>(c >> 8));
        info.push_back(static_cast<uint8_t>(c >> 16));
        if (s.InfoSize != 12)
            info.push_back(0);
    }
    std::vector<uint8_t> file = {'B', 'M'};
    const auto offset = static_cast<uint32_t>(14 + info.size());
    Put32(file, offset + s.Data.size()), Put32(file, 0), Put32(file, offset);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), s.Data.begin(), s.Data.end());
    return file;
}

struct TBmpCase {
    const char* Name;
    TBmpSpec Spec;
    std::vector<uint32_t> Expected;  // top-down pixels
};

}  // namespace

TEST(BmpCodec, DecodesEveryDepthAndRowOrder) {
    const std::vector<TBmpCase> cases = {
        // 2 x 2, bottom-up: the first stored row is the bottom one.
        {"1 bit",
         {40, 2, 2, 1, 0, {0x000000, 0xFF8000}, {}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
         {0xFFFF8000, 0xFF000000, 0xFF000000, 0xFFFF8000}},
        {"4 bit",
         {40, 3, 1, 4, 0, {0x010203, 0x040506, 0x070809}, {}, {0x21, 0x00, 0, 0}},
         {0xFF070809, 0xFF040506, 0xFF010203}},
        {"8 bit core header",
         {12, 2, 1, 8, 0, {0x112233, 0x445566}, {}, {1, 0, 0, 0}},
         {0xFF445566, 0xFF112233}},
        {"16 bit 555", {40, 2, 1, 16, 0, {}, {}, {0x00, 0x7C, 0x1F, 0x00}}, {0xFFFF0000, 0xFF0000FF}},
        // The small core header has no bit fields: the default masks apply as with the info header.
        {"16 bit core header", {12, 1, 1, 16, 0, {}, {}, {0xE0, 0x03, 0, 0}}, {0xFF00FF00}},
        {"24 bit core header", {12, 1, 1, 24, 0, {}, {}, {0x10, 0x20, 0x30, 0}}, {0xFF302010}},
        {"32 bit core header", {12, 1, 1, 32, 0, {}, {}, {0x10, 0x20, 0x30, 0x99}}, {0xFF302010}},
        {"16 bit 565 fields",
         {40, 1, 1, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0, 0}},
         {0xFF00FF00}},
        {"24 bit top-down",
         {40, 1, -2, 24, 0, {}, {}, {0x01, 0x02, 0x03, 0, 0x04, 0x05, 0x06, 0}},
         {0xFF030201, 0xFF060504}},
        {"32 bit without alpha mask is opaque",
         {40, 1, 1, 32, 0, {}, {}, {0x10, 0x20, 0x30, 0x00}},
         {0xFF302010}},
        {"32 bit V4 alpha fields", {108, 1, 1, 32, 3, {}, {}, {0x10, 0x20, 0x30, 0x40}}, {0x40302010}},
        // RLE8: a run of two index-1 pixels, end of line, absolute run of 1 pixel, end of bitmap.
        {"RLE8",
         {40, 2, 2, 8, 1, {0x000000, 0x00FF00}, {}, {2, 1, 0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 1}},
         {0xFF00FF00, 0xFF000000, 0xFF00FF00, 0xFF00FF00}},
        {"RLE4",
         {40, 3, 1, 4, 2, {0x000000, 0x0000FF, 0xFF0000}, {}, {3, 0x12, 0, 1}},
         {0xFF0000FF, 0xFFFF0000, 0xFF0000FF}},
    };
    for (TBmpCase c : cases) {
        if (c.Spec.InfoSize == 108) {
            // The V4 header holds its masks inside the header, at offset 40.
            auto file = MakeBmp(c.Spec);
            const uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
            for (int i = 0; i < 4; ++i)
                for (int b = 0; b < 4; ++b)
                    file[14 + 40 + 4 * i + b] = static_cast<uint8_t>(masks[i] >> (8 * b));
            auto image = DecodeBmp(file);
            ASSERT_TRUE(image) << c.Name;
            EXPECT_EQ(image->Pixels, c.Expected) << c.Name;
            continue;
        }
        auto image = DecodeBmp(MakeBmp(c.Spec));
        ASSERT_TRUE(image) << c.Name;
        EXPECT_EQ(image->Width, c.Spec.Width) << c.Name;
        EXPECT_EQ(image->Height, std::abs(c.Spec.Height)) << c.Name;
        EXPECT_EQ(image->Pixels, c.Expected) << c.Name;
    }
}

TEST(BmpCodec, RefusesWhatIsNotAUsableBmp) {
    const auto good = MakeBmp({40, 1, 1, 24, 0, {}, {}, {1, 2, 3, 0}});
    ASSERT_TRUE(DecodeBmp(good));
    auto badMagic = good;
    badMagic[0] = 'X';
    EXPECT_FALSE(DecodeBmp(badMagic));
    auto truncated = good;
    truncated.resize(truncated.size() - 2);
    EXPECT_FALSE(DecodeBmp(truncated));
    EXPECT_FALSE(DecodeBmp(MakeBmp({40, 1, 1, 24, 4, {}, {}, {1, 2, 3, 0}})));  // JPEG inside
    EXPECT_FALSE(DecodeBmp(MakeBmp({40, 0, 1, 24, 0, {}, {}, {}})));
    EXPECT_FALSE(DecodeBmp(MakeBmp({40, 1, 1, 7, 0, {}, {}, {0, 0, 0, 0}})));
    EXPECT_FALSE(DecodeBmp({}));
}

TEST(BmpCodec, EncodedFilesDecodeToTheSamePixels) {
    const TPixelImage opaque{3, 2, {0xFF010203, 0xFF040506, 0xFF070809, 0xFFA0B0C0, 0xFFFFFFFF, 0xFF000000}};
    const auto file24 = EncodeBmp(opaque);
    EXPECT_EQ(file24[28], 24);  // bit count
    EXPECT_EQ(DecodeBmp(file24)->Pixels, opaque.Pixels);

    const TPixelImage translucent{2, 1, {0x00FFFFFF, 0x80102030}};
    const auto file32 = EncodeBmp(translucent);
    EXPECT_EQ(file32[28], 32);
    EXPECT_EQ(DecodeBmp(file32)->Pixels, translucent.Pixels);
}

// Hostile headers are refused on the header, before the pixels are allocated: a 124-byte file used
// to cost hundreds of megabytes and seconds of decoding.
TEST(BmpCodec, RefusesPicturesItsFileCannotHoldBeforeAllocating) {
    struct TCase {
        const char* Name;
        TBmpSpec Spec;
        const char* Error;
    };
    const std::vector<TCase> cases = {
        {"RLE8 8192 x 8192 in a few bytes",
         {40, 8192, 8192, 8, 1, {0xFFFFFF}, {}, {0, 1}},
         "cannot come from"},
        {"1 bit 8192 x 8192 without rows",
         {40, 8192, 8192, 1, 0, {0, 0xFFFFFF}, {}, {0, 0}},
         "cannot come from"},
        {"24 bit wider than any texture",
         {40, 20000, 1, 24, 0, {}, {}, std::vector<uint8_t>(60000)},
         "larger than 16384 x 16384"},
        // The most negative height has no 32-bit negation.
        {"height 0x80000000", {40, 1, INT32_MIN, 24, 0, {}, {}, {1, 2, 3, 0}}, "larger than 16384 x 16384"},
        {"RLE4 taller than any texture", {40, 2, 70000, 4, 2, {0}, {}, {0, 1}}, "larger than"},
    };
    for (const TCase& c : cases) {
        const std::vector<uint8_t> file = MakeBmp(c.Spec);
        TAllocationCap cap(16 << 20);
        std::string error;
        std::optional<TPixelImage> image;
        EXPECT_NO_THROW(image = DecodeBmp(file, &error)) << c.Name;
        EXPECT_FALSE(image) << c.Name;
        EXPECT_NE(error.find(c.Error), std::string::npos) << c.Name << ": " << error;
        EXPECT_LT(cap.LargestRequest(), size_t{1} << 20) << c.Name;
    }
}

// Runs and absolute codes past the end of a row are dropped; a pen moved far past the row by many
// codes must not wrap around into memory before the picture (which crashed the game).
TEST(BmpCodec, RunLengthCodesNeverLeaveTheirRow) {
    // 2 x 2: 8.4 million runs of 255 pixels on the bottom row are 2^31 columns, then a delta past the
    // top, and codes that would write there.
    std::vector<uint8_t> codes;
    codes.reserve((size_t{1} << 24) + 16);
    for (uint32_t i = 0; i < (1u << 23) + 2; ++i)
        codes.push_back(255), codes.push_back(1);
    codes.insert(codes.end(), {0, 2, 255, 255, 4, 1, 0, 1});
    const auto image = DecodeBmp(MakeBmp({40, 2, 2, 8, 1, {0, 0x00FF00}, {}, codes}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixels, (std::vector<uint32_t>{0xFF000000, 0xFF000000, 0xFF00FF00, 0xFF00FF00}));

    // An absolute run longer than the row, and a delta to the right of the row's end.
    const auto clipped = DecodeBmp(
        MakeBmp({40, 2, 1, 8, 1, {0, 0x0000FF, 0xFF0000}, {}, {0, 4, 1, 2, 1, 2, 0, 2, 200, 0, 1, 1, 0, 1}}));
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->Pixels, (std::vector<uint32_t>{0xFF0000FF, 0xFFFF0000}));
}

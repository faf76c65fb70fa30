#include <gtest/gtest.h>
#include <png.h>

#include "engine/Picture/PngCodec.hpp"
#include "engine/Picture/TPicture.hpp"

namespace {

// A PNG written by libpng directly, in a format our encoder never produces.
std::vector<uint8_t> WritePng(png_uint_32 format, int width, int height, const void* data) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width, png.height = height, png.format = format;
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(png, size, 0, data, 0, nullptr);
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, data, 0, nullptr));
    out.resize(size);
    return out;
}

}  // namespace

TEST(PngCodec, RoundTripKeepsEveryPixelIncludingTransparentColour) {
    const TPixelImage image{2, 2, {0x00000000, 0x00FFFFFF, 0x80102030, 0xFFFF0000}};
    const auto file = EncodePng(image);
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(file[0], 0x89);
    EXPECT_EQ(file[1], 'P');
    const auto back = DecodePng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width, 2);
    EXPECT_EQ(back->Height, 2);
    EXPECT_EQ(back->Pixels, image.Pixels);
}

TEST(PngCodec, GreyAndGreyAlphaBecomeOpaqueOrTranslucentArgb) {
    const uint8_t grey[2] = {0x00, 0xFF};
    EXPECT_EQ(DecodePng(WritePng(PNG_FORMAT_GRAY, 2, 1, grey))->Pixels,
              (std::vector<uint32_t>{0xFF000000, 0xFFFFFFFF}));
    const uint8_t greyAlpha[2] = {0xFF, 0x00};
    EXPECT_EQ(DecodePng(WritePng(PNG_FORMAT_GA, 1, 1, greyAlpha))->Pixels[0] >> 24, 0u);
}

TEST(PngCodec, RefusesBrokenFiles) {
    auto file = EncodePng({1, 1, {0xFFFFFFFF}});
    file.resize(file.size() / 2);
    EXPECT_FALSE(DecodePng(file));
    EXPECT_FALSE(DecodePng({'n', 'o', 't'}));
}

TEST(TPicture, LoadsByClassAndKeepsTheFile) {
    const TPicture made = TPicture::FromPixels("TPNGObject", 1, 2, {0xFF00FF00, 0x00000000});
    TPicture loaded;
    ASSERT_TRUE(loaded.LoadFromData("TPNGObject", made.FileBytes()));
    EXPECT_EQ(loaded.ClassName(), "TPNGObject");
    EXPECT_EQ(loaded.Width(), 1);
    EXPECT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.Pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(loaded.FileBytes(), made.FileBytes());

    const TPicture bitmap = TPicture::FromPixels("TBitmap", 1, 1, {0xFF123456});
    EXPECT_EQ(bitmap.FileBytes()[0], 'B');
    // Bytes of the wrong class and unknown classes leave the picture as it was.
    EXPECT_FALSE(loaded.LoadFromData("TBitmap", made.FileBytes()));
    EXPECT_FALSE(loaded.LoadFromData("TJPEGImage", bitmap.FileBytes()));
    EXPECT_EQ(loaded.ClassName(), "TPNGObject");

    TPicture icon;
    ASSERT_TRUE(icon.LoadFromData("TIcon", {0, 0, 1, 0}));
    EXPECT_FALSE(icon.Empty());
    EXPECT_FALSE(icon.HasPixels());
}

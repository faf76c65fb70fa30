/*
 * Tests the PNG codec and TPicture. Pictures written by libpng's simplified and full writers, in
 * every colour type, depth, tRNS, gamma and interlace, are decoded and compared pixel by pixel
 * with ARGB values. Headers edited to name huge pictures must be refused under an allocation cap,
 * and encoded images must round-trip. TPicture must load data by class name and keep the file
 * bytes.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <optional>

#include "engine/Picture/PngCodec.hpp"
#include "engine/Picture/TPicture.hpp"
#include "support/TAllocationCap.hpp"

namespace {

// A PNG written by libpng directly, in a format our encoder never produces.
std::vector<uint8_t> WritePng(png_uint_32 format, int width, int height, const void* data) {
    // The simplified API needs the structure zeroed and its version set; the writer fills in the
    // rest.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width, png.height = height, png.format = format;
    png_alloc_size_t size = 0;
    // This libpng macro runs the memory writer with no buffer, which only stores the needed byte
    // count in size; a row stride of 0 means packed rows of width pixels. The real write below
    // then sets size to the bytes used, so out is trimmed to it.
    png_image_write_get_memory_size(png, size, 0, data, 0, nullptr);
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, data, 0, nullptr));
    out.resize(size);
    return out;
}

// A PNG written with libpng's full writer: any colour type, depth, palette, tRNS and interlace.
// rows holds the stored bytes of every row, without filter bytes.
struct TRawPng {
    int ColorType = PNG_COLOR_TYPE_RGB;
    int BitDepth = 8;
    int Width = 1;
    int Height = 1;
    std::vector<std::vector<uint8_t>> Rows;
    std::vector<png_color> Palette;
    std::vector<uint8_t> PaletteAlpha;             // tRNS of a palette
    std::optional<png_color_16> TransparentColor;  // tRNS of grey or RGB
    bool Interlaced = false;
    std::optional<double> Gamma;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

std::vector<uint8_t> WriteRawPng(const TRawPng& spec) {
    std::vector<uint8_t> out;
    // With default error handlers, libpng reports a failure by jumping back to the setjmp below,
    // so that setjmp must come before the writing calls.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Reached again on a libpng error: the test is marked failed, the write structures are freed
    // and an empty file is returned.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "libpng could not write the test picture";
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    png_set_IHDR(png, info, spec.Width, spec.Height, spec.BitDepth, spec.ColorType,
                 spec.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.Palette.empty())
        png_set_PLTE(png, info, spec.Palette.data(), static_cast<int>(spec.Palette.size()));
    // A palette's tRNS gives alpha to its first entries only, one byte each; grey and RGB pictures
    // take a single colour key instead, set by the next branch.
    if (!spec.PaletteAlpha.empty())
        png_set_tRNS(png, info, spec.PaletteAlpha.data(), static_cast<int>(spec.PaletteAlpha.size()),
                     nullptr);
    if (spec.TransparentColor)
        png_set_tRNS(png, info, nullptr, 0, &*spec.TransparentColor);
    if (spec.Gamma)
        png_set_gAMA(png, info, *spec.Gamma);
    // The header chunks go out before any rows. png_write_image runs the Adam7 passes itself for
    // interlaced pictures, so Rows always holds whole rows in order.
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    // libpng takes non-const row pointers but only reads from them while writing.
    for (const auto& row : spec.Rows)
        rows.push_back(const_cast<png_bytep>(row.data()));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Width and height of an encoded PNG replaced in its header, with the header's checksum redone.
std::vector<uint8_t> WithSize(std::vector<uint8_t> file, uint32_t width, uint32_t height) {
    // IHDR follows the 8-byte signature, with its length at 8 and its type at 12, then width at 16
    // and height at 20, both big-endian. The CRC at 29 covers the type and the 13 data bytes, 17
    // bytes from offset 12, so it is recomputed to match the new size.
    for (int i = 0; i < 4; ++i) {
        file[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        file[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    const uLong crc = crc32(crc32(0, nullptr, 0), file.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        file[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return file;
}

}  // namespace

// Texels are the stored values: no gamma conversion (a 16-bit grey 0x8080 used to load as 0xBB),
// palettes and tRNS keys expand to alpha, 16-bit channels round to the nearest 8-bit value.
TEST(PngCodec, LoadsEveryColourTypeAndDepthAsStored) {
    png_color_16 greyKey{};
    greyKey.gray = 3;
    png_color_16 rgbKey{};
    rgbKey.red = 1, rgbKey.green = 2, rgbKey.blue = 3;
    struct TCase {
        const char* Name;
        TRawPng Spec;
        std::vector<uint32_t> Expected;
    };
    const auto png = [](int colorType, int depth, int width, int height,
                        std::vector<std::vector<uint8_t>> rows) {
        TRawPng spec;
        spec.ColorType = colorType, spec.BitDepth = depth, spec.Width = width, spec.Height = height;
        spec.Rows = std::move(rows);
        return spec;
    };
    // If gamma were applied, a gAMA chunk of 1/2.2 would change 0x8080; the expected texel stays
    // 0x80, the stored value.
    TRawPng gamma = png(PNG_COLOR_TYPE_GRAY, 16, 1, 1, {{0x80, 0x80}});
    gamma.Gamma = 1 / 2.2;
    TRawPng greyKeyed = png(PNG_COLOR_TYPE_GRAY, 8, 2, 1, {{3, 4}});
    greyKeyed.TransparentColor = greyKey;
    // 4-bit indices pack two per byte, high nibble first, so 0x01, 0x20 are indices 0, 1, 2. tRNS
    // gives entry 0 alpha 0 and entry 1 alpha 128; entry 2 lies beyond tRNS and stays opaque, as
    // 0xFF46505A shows.
    TRawPng palette4 = png(PNG_COLOR_TYPE_PALETTE, 4, 3, 1, {{0x01, 0x20}});
    palette4.Palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    palette4.PaletteAlpha = {0, 128};
    TRawPng palette8 = png(PNG_COLOR_TYPE_PALETTE, 8, 1, 1, {{1}});
    palette8.Palette = {{1, 2, 3}, {200, 100, 50}};
    TRawPng rgbKeyed = png(PNG_COLOR_TYPE_RGB, 8, 2, 1, {{1, 2, 3, 1, 2, 4}});
    rgbKeyed.TransparentColor = rgbKey;
    // A 3 x 3 picture spreads over several Adam7 passes, and only its last pixel is transparent.
    TRawPng interlaced = png(PNG_COLOR_TYPE_RGB_ALPHA, 8, 3, 3,
                             {{1, 0, 0, 255, 2, 0, 0, 255, 3, 0, 0, 255},
                              {4, 0, 0, 255, 5, 0, 0, 255, 6, 0, 0, 255},
                              {7, 0, 0, 255, 8, 0, 0, 255, 9, 0, 0, 0}});
    interlaced.Interlaced = true;
    // 16-bit values become 8 bits by rounding v / 257. For example, 0x127F is 4735, or 18.4, so it
    // becomes 0x12; 0x0081 is 129, or 0.502, so it becomes 1 where its high byte would give 0;
    // alpha 0xFF80 is 65408, or 254.5, so it becomes 255. Low depths scale to the full range, so
    // 2-bit 1 becomes 0x55 and 4-bit 0xE becomes 0xEE. A colour key makes only the exactly
    // matching pixel transparent.
    const std::vector<TCase> cases = {
        {"grey 16 without gamma chunk",
         png(PNG_COLOR_TYPE_GRAY, 16, 2, 1, {{0x80, 0x80, 0x12, 0x7F}}),
         {0xFF808080, 0xFF121212}},
        {"grey 16 with a gamma chunk", gamma, {0xFF808080}},
        {"grey 1", png(PNG_COLOR_TYPE_GRAY, 1, 3, 1, {{0b10100000}}), {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        {"grey 2",
         png(PNG_COLOR_TYPE_GRAY, 2, 4, 1, {{0b00011011}}),
         {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
        {"grey 4", png(PNG_COLOR_TYPE_GRAY, 4, 2, 1, {{0x1E}}), {0xFF111111, 0xFFEEEEEE}},
        {"grey 8 with a colour key", greyKeyed, {0x00030303, 0xFF040404}},
        {"grey and alpha 8", png(PNG_COLOR_TYPE_GRAY_ALPHA, 8, 1, 1, {{0x40, 0x80}}), {0x80404040}},
        {"grey and alpha 16",
         png(PNG_COLOR_TYPE_GRAY_ALPHA, 16, 1, 1, {{0x40, 0x7F, 0xFF, 0x80}}),
         {0xFF404040}},
        {"palette 4 with tRNS", palette4, {0x000A141E, 0x8028323C, 0xFF46505A}},
        {"palette 8", palette8, {0xFFC86432}},
        {"rgb 8 with a colour key", rgbKeyed, {0x00010203, 0xFF010204}},
        {"rgb 16 rounds",
         png(PNG_COLOR_TYPE_RGB, 16, 1, 1, {{0x80, 0x80, 0xFF, 0x7F, 0x00, 0x81}}),
         {0xFF80FF01}},
        {"rgba 16",
         png(PNG_COLOR_TYPE_RGB_ALPHA, 16, 1, 1, {{0, 0, 0xFF, 0xFF, 0x12, 0x34, 0x80, 0x7F}}),
         {0x8000FF12}},
        {"rgba 8 interlaced",
         interlaced,
         {0xFF010000, 0xFF020000, 0xFF030000, 0xFF040000, 0xFF050000, 0xFF060000, 0xFF070000, 0xFF080000,
          0x00090000}},
    };
    // ASSERT_TRUE ends the test at the first case that fails to decode, printing the decoder's
    // error.
    for (const TCase& c : cases) {
        std::string error;
        const auto image = DecodePng(WriteRawPng(c.Spec), &error);
        ASSERT_TRUE(image) << c.Name << ": " << error;
        EXPECT_EQ(image->Width, c.Spec.Width) << c.Name;
        EXPECT_EQ(image->Height, c.Spec.Height) << c.Name;
        EXPECT_EQ(image->Pixels, c.Expected) << c.Name;
    }
}

// A header alone cannot make the decoder allocate the picture it names: the file is far too small to
// hold it, or the picture is larger than any texture. A 69-byte file used to ask for gigabytes.
TEST(PngCodec, RefusesPicturesItsFileCannotHoldBeforeAllocating) {
    // A valid one-pixel file whose header WithSize rewrites to name larger pictures.
    const std::vector<uint8_t> tiny = EncodePng({1, 1, {0xFF000000}});
    struct TCase {
        uint32_t Width, Height;
        const char* Error;
    };
    // 16384 is the largest side allowed, so 16385 x 1 is refused on its width alone. 10000 x 10000
    // fits that limit but would need 400 million bytes of ARGB from a file of a few dozen bytes.
    for (const TCase& c :
         {TCase{30000, 30000, "larger than 16384 x 16384"}, TCase{16385, 1, "larger than 16384 x 16384"},
          TCase{10000, 10000, "cannot come from"}}) {
        // While refusing, the decoder must neither throw nor ask for a buffer of 1 MiB or more,
        // which is checked through cap.LargestRequest below.
        TAllocationCap cap(64 << 20);
        std::string error;
        std::optional<TPixelImage> image;
        EXPECT_NO_THROW(image = DecodePng(WithSize(tiny, c.Width, c.Height), &error)) << c.Width;
        EXPECT_FALSE(image) << c.Width;
        EXPECT_NE(error.find(c.Error), std::string::npos) << c.Width << ": " << error;
        EXPECT_LT(cap.LargestRequest(), size_t{1} << 20) << c.Width;
    }
    // The same header with the rows behind it is fine.
    EXPECT_TRUE(DecodePng(EncodePng({2048, 2048, std::vector<uint32_t>(2048 * 2048, 0)})));
}

TEST(PngCodec, RoundTripKeepsEveryPixelIncludingTransparentColour) {
    // Two fully transparent pixels with different colours: the round trip must keep RGB even where
    // alpha is 0.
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
    // PNG_FORMAT_GRAY takes one byte per pixel, and grey must come back opaque with equal
    // channels.
    const uint8_t grey[2] = {0x00, 0xFF};
    EXPECT_EQ(DecodePng(WritePng(PNG_FORMAT_GRAY, 2, 1, grey))->Pixels,
              (std::vector<uint32_t>{0xFF000000, 0xFFFFFFFF}));
    const uint8_t greyAlpha[2] = {0xFF, 0x00};
    EXPECT_EQ(DecodePng(WritePng(PNG_FORMAT_GA, 1, 1, greyAlpha))->Pixels[0] >> 24, 0u);
}

TEST(PngCodec, RefusesBrokenFiles) {
    auto file = EncodePng({1, 1, {0xFFFFFFFF}});
    // Halving the file cuts off its later chunks.
    file.resize(file.size() / 2);
    EXPECT_FALSE(DecodePng(file));
    EXPECT_FALSE(DecodePng({'n', 'o', 't'}));
}

TEST(TPicture, LoadsByClassAndKeepsTheFile) {
    // FromPixels encodes through the class named, so the bytes are a PNG here and a BMP, starting
    // with 'B', for TBitmap.
    const TPicture made = TPicture::FromPixels("TPNGObject", 1, 2, {0xFF00FF00, 0x00000000});
    TPicture loaded;
    ASSERT_TRUE(loaded.LoadFromData("TPNGObject", made.FileBytes()));
    EXPECT_EQ(loaded.ClassName(), "TPNGObject");
    EXPECT_EQ(loaded.Width(), 1);
    EXPECT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.Pixel(0, 0), 0xFF00FF00u);
    // Loading keeps the given bytes, so they match the encoded ones exactly.
    EXPECT_EQ(loaded.FileBytes(), made.FileBytes());

    const TPicture bitmap = TPicture::FromPixels("TBitmap", 1, 1, {0xFF123456});
    EXPECT_EQ(bitmap.FileBytes()[0], 'B');
    // Bytes of the wrong class and unknown classes leave the picture as it was.
    EXPECT_FALSE(loaded.LoadFromData("TBitmap", made.FileBytes()));
    EXPECT_FALSE(loaded.LoadFromData("TJPEGImage", bitmap.FileBytes()));
    EXPECT_EQ(loaded.ClassName(), "TPNGObject");

    TPicture icon;
    // An icon counts as loaded, not Empty, even though it yields no pixels.
    ASSERT_TRUE(icon.LoadFromData("TIcon", {0, 0, 1, 0}));
    EXPECT_FALSE(icon.Empty());
    EXPECT_FALSE(icon.HasPixels());
}

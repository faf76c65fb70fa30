/*
 * Reads BMP files into 0xAARRGGBB pixel images and writes images back as BMP files. DecodeBmp
 * first runs ReadHeader, which checks the headers and the size limits and fills a TBmpHeader with
 * size, depth, masks and palette. It then rejects uncompressed pixel data that would run past the
 * file. Run-length pictures are expanded through DecodeRle into a bottom-up index grid; any other
 * picture is read pixel by pixel through PackedPixel and the TChannel scalers. EncodeBmp writes
 * 24-bit pictures when every pixel is opaque, and 32-bit bit-field pictures otherwise.
 */
#include "engine/Picture/BmpCodec.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/Picture/PictureLimits.hpp"

namespace {

// Compression codes of the info header, as the BMP format numbers them.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitFields = 3;
constexpr uint32_t kBiAlphaBitFields = 6;
// A run-length code of two bytes gives at most 255 pixels, but the end-of-line and delta codes skip
// whole rows; a real file's skips stay far below this many pixels per byte.
constexpr double kRlePixelsPerByte = 1024;

// Little-endian reads, with no bounds check of their own.
uint32_t U16(const std::vector<uint8_t>& f, size_t at) {
    return f[at] | (f[at + 1] << 8);
}
uint32_t U32(const std::vector<uint8_t>& f, size_t at) {
    return f[at] | (f[at + 1] << 8) | (f[at + 2] << 16) | (static_cast<uint32_t>(f[at + 3]) << 24);
}

// One channel of a bit-field pixel, scaled to 0..255.
struct TChannel {
    uint32_t Mask = 0;
    int Shift = 0;
    uint32_t Max = 0;

    // A contiguous mask such as 0x7C00 gives Shift 10 and Max 31; a zero mask leaves Max 0, which
    // marks the channel absent.
    explicit TChannel(uint32_t mask) : Mask(mask) {
        if (mask == 0)
            return;
        Shift = std::countr_zero(mask);
        Max = mask >> Shift;
    }
    // Rounds to the nearest of 0..255: with Max 31, a field of 31 gives (7905 + 15) / 31 = 255 and
    // a field of 16 gives 4095 / 31 = 132.
    uint32_t Get(uint32_t px, uint32_t absent) const {
        if (Max == 0)
            return absent;
        const uint64_t v = (px & Mask) >> Shift;
        return static_cast<uint32_t>((v * 255 + Max / 2) / Max);
    }
};

struct TBmpHeader {
    int64_t Width = 0;
    int64_t Height = 0;
    // Set when the stored height is negative: the rows then run from the top.
    bool TopDown = false;
    int Bits = 0;
    uint32_t Compression = kBiRgb;
    uint32_t Masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    // Opaque 0xFFRRGGBB colours; filled only for depths of 8 bits or fewer.
    std::vector<uint32_t> Palette;
    // File offset of the first pixel byte, taken from the file header.
    size_t PixelOffset = 0;
};

// Masks of the formats without bit fields: 5-5-5 for 16 bits, 8-8-8 for 24 and 32 bits.
void DefaultMasks(TBmpHeader& h) {
    if (h.Bits == 16) {
        h.Masks[0] = 0x7C00, h.Masks[1] = 0x03E0, h.Masks[2] = 0x001F;
    } else if (h.Bits == 24 || h.Bits == 32) {
        h.Masks[0] = 0xFF0000, h.Masks[1] = 0xFF00, h.Masks[2] = 0xFF;
    }
}

bool ReadMasks(const std::vector<uint8_t>& f, size_t infoSize, TBmpHeader& h) {
    if (h.Compression == kBiBitFields || h.Compression == kBiAlphaBitFields) {
        // An info header of 40 bytes keeps its masks right behind it; larger headers hold them inside.
        const size_t at = 14 + 40;
        // A 40-byte header stores three masks behind it for bit fields and four for alpha bit
        // fields; larger headers hold their masks at the same offset 54, inside the header.
        const int count = (infoSize == 40 && h.Compression == kBiBitFields) ? 3 : 4;
        if (at + 4 * count > f.size())
            return false;
        for (int i = 0; i < count; ++i)
            h.Masks[i] = U32(f, at + 4 * i);
        // A header under 56 bytes has no room for an alpha mask, so the fourth word read is not
        // one and alpha stays absent.
        if (infoSize > 40 && infoSize < 56)
            h.Masks[3] = 0;
        return true;
    }
    DefaultMasks(h);
    return true;
}

// Fills h from the file's headers; on failure the reason goes to error.
bool ReadHeader(const std::vector<uint8_t>& f, TBmpHeader& h, std::string& error) {
    // This one reason covers every format fault; only the size check below gives a reason of its
    // own.
    error = "not a BMP file of a known kind";
    // 26 bytes cover the file header and every field of the 12-byte core header.
    if (f.size() < 26 || f[0] != 'B' || f[1] != 'M')
        return false;
    h.PixelOffset = U32(f, 10);
    const size_t infoSize = U32(f, 14);
    size_t paletteAt = 14 + infoSize;
    int paletteEntry = 4;
    uint32_t colorsUsed = 0;
    // A 12-byte core header: 16-bit unsigned sizes, no compression and 3-byte palette entries.
    if (infoSize == 12) {
        h.Width = U16(f, 18);
        h.Height = U16(f, 20);
        h.Bits = static_cast<int>(U16(f, 24));
        paletteEntry = 3;
        DefaultMasks(h);
    } else if (infoSize >= 40 && f.size() >= 14 + 40) {
        h.Width = static_cast<int32_t>(U32(f, 18));
        // Negated in 64 bits: the most negative 32-bit height has no positive 32-bit counterpart.
        const int64_t height = static_cast<int32_t>(U32(f, 22));
        h.TopDown = height < 0;
        h.Height = h.TopDown ? -height : height;
        h.Bits = static_cast<int>(U16(f, 28));
        h.Compression = U32(f, 30);
        colorsUsed = U32(f, 46);
        if (!ReadMasks(f, infoSize, h))
            return false;
        if (infoSize == 40 && h.Compression == kBiBitFields)
            paletteAt += 12;
        if (infoSize == 40 && h.Compression == kBiAlphaBitFields)
            paletteAt += 16;
    } else {
        return false;
    }
    // Run-length coding counts only when its code matches the depth; other pairings are rejected
    // below.
    const bool rle = (h.Compression == kBiRle8 && h.Bits == 8) || (h.Compression == kBiRle4 && h.Bits == 4);
    // Uncompressed rows are checked against the file exactly once the pixel offset is known.
    error = PictureLimits::Check(h.Width, h.Height, f.size(), rle ? kRlePixelsPerByte : 8.0);
    if (!error.empty())
        return false;
    error = "not a BMP file of a known kind";
    if (h.Bits <= 8) {
        if (h.Bits != 1 && h.Bits != 4 && h.Bits != 8)
            return false;
        // A colours-used count of 0 means the full palette of the depth, e.g. 256 entries at 8
        // bits.
        uint32_t count = colorsUsed ? colorsUsed : (1u << h.Bits);
        // Writers often store fewer entries than the depth allows; the pixels start behind them.
        if (h.PixelOffset > paletteAt)
            count = std::min<uint32_t>(count, (h.PixelOffset - paletteAt) / paletteEntry);
        if (count > 256 || paletteAt + size_t{count} * paletteEntry > f.size())
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = paletteAt + i * paletteEntry;
            // Entries are stored blue, green, red; every colour is made opaque.
            h.Palette.push_back(0xFF000000u | (f[at + 2] << 16) | (f[at + 1] << 8) | f[at]);
        }
    } else if (h.Bits != 16 && h.Bits != 24 && h.Bits != 32) {
        return false;
    }
    const bool fields = (h.Compression == kBiBitFields || h.Compression == kBiAlphaBitFields) &&
                        (h.Bits == 16 || h.Bits == 32);
    // Rejects, for example, bit fields on a 24-bit picture or a compression code not listed above.
    if (h.Compression != kBiRgb && !rle && !fields)
        return false;
    // Run-length pictures are decoded bottom-up only.
    if (rle && h.TopDown)
        return false;
    return h.PixelOffset < f.size();
}

// Indices past the stored palette read as opaque black.
uint32_t PaletteColor(const TBmpHeader& h, uint32_t index) {
    return index < h.Palette.size() ? h.Palette[index] : 0xFF000000u;
}

// Run-length coded 4- and 8-bit pictures: palette indices into a bottom-up index grid. Pixels that the
// codes skip keep index 0; pixels past the end of a row are dropped. The pen never moves past the
// right edge or the top row, so no code can move it back into the grid.
bool DecodeRle(const std::vector<uint8_t>& f, const TBmpHeader& h, std::vector<uint8_t>& indices) {
    indices.assign(static_cast<size_t>(h.Width * h.Height), 0);
    const bool four = h.Bits == 4;
    // y counts rows from the bottom of the picture.
    int64_t x = 0, y = 0;
    auto put = [&](uint32_t index) {
        if (x < h.Width) {
            indices[static_cast<size_t>(y * h.Width + x)] = static_cast<uint8_t>(index);
            ++x;
        }
    };
    size_t at = h.PixelOffset;
    // Running out of bytes or of rows ends decoding as a success, just as the end-of-bitmap code
    // does.
    while (at + 1 < f.size() && y < h.Height) {
        const uint32_t count = f[at], value = f[at + 1];
        at += 2;
        if (count > 0) {
            // An encoded run repeats value count times; 4-bit runs alternate its high and low
            // nibble, so a count of 3 with 0x12 gives 1, 2, 1.
            for (uint32_t i = 0; i < count && x < h.Width; ++i)
                put(four ? ((i % 2) ? value & 15 : value >> 4) : value);
        } else if (value == 0) {
            // End of line: the next row up, from the left edge.
            x = 0, ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            // Delta: the next two bytes move the pen right and up; x is clamped to the width, and
            // a y past the top row ends the loop.
            if (at + 1 >= f.size())
                return false;
            x = std::min<int64_t>(x + f[at], h.Width);
            y += f[at + 1];
            at += 2;
        } else {
            // Absolute mode: value literal pixels follow, two per byte at 4 bits, so 5 pixels take
            // 3 bytes.
            const size_t bytes = four ? (value + 1) / 2 : value;
            if (at + bytes > f.size())
                return false;
            for (uint32_t i = 0; i < value && x < h.Width; ++i) {
                const uint8_t b = f[at + (four ? i / 2 : i)];
                put(four ? ((i % 2) ? b & 15 : b >> 4) : b);
            }
            // Literal bytes are padded to an even count, so 3 bytes advance 4.
            at += bytes + (bytes % 2);
        }
    }
    return true;
}

// Reads pixel x of the row starting at rowAt; 1- and 4-bit pixels are taken most significant bits
// first.
uint32_t PackedPixel(const std::vector<uint8_t>& f, size_t rowAt, int x, int bits) {
    switch (bits) {
        case 1:
            return (f[rowAt + x / 8] >> (7 - x % 8)) & 1;
        case 4:
            return (f[rowAt + x / 2] >> ((x % 2) ? 0 : 4)) & 15;
        case 8:
            return f[rowAt + x];
        case 16:
            return U16(f, rowAt + 2 * x);
        case 24:
            return f[rowAt + 3 * x] | (f[rowAt + 3 * x + 1] << 8) | (f[rowAt + 3 * x + 2] << 16);
        default:
            return U32(f, rowAt + 4 * x);
    }
}

}  // namespace

// Returns nullopt on any failure and, when error is given, puts the reason there.
std::optional<TPixelImage> DecodeBmp(const std::vector<uint8_t>& file, std::string* error) {
    TBmpHeader h;
    std::string reason;
    const auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!ReadHeader(file, h, reason))
        return fail(reason);
    const bool rle = h.Compression == kBiRle8 || h.Compression == kBiRle4;
    // Rows are padded to 4 bytes: 3 pixels at 24 bits take 9 bytes and are stored as 12.
    const size_t stride = (static_cast<size_t>(h.Width) * h.Bits + 31) / 32 * 4;
    // Every row of an uncompressed picture must be in the file before anything is allocated for it.
    if (!rle && h.PixelOffset + stride * static_cast<size_t>(h.Height) > file.size())
        return fail("BMP file ends before its last row");
    const int width = static_cast<int>(h.Width), height = static_cast<int>(h.Height);
    TPixelImage image{width, height, std::vector<uint32_t>(static_cast<size_t>(h.Width * h.Height))};

    if (rle) {
        std::vector<uint8_t> indices;
        if (!DecodeRle(file, h, indices))
            return fail("BMP run-length codes end early");
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The index grid is bottom-up, so output row y reads grid row height - 1 - y.
                const uint8_t index = indices[static_cast<size_t>(height - 1 - y) * width + x];
                image.Pixels[static_cast<size_t>(y) * width + x] = PaletteColor(h, index);
            }
        }
        return image;
    }

    const TChannel red(h.Masks[0]), green(h.Masks[1]), blue(h.Masks[2]), alpha(h.Masks[3]);
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the picture's last row first.
        const int fileRow = h.TopDown ? y : height - 1 - y;
        const size_t rowAt = h.PixelOffset + stride * static_cast<size_t>(fileRow);
        for (int x = 0; x < width; ++x) {
            const uint32_t px = PackedPixel(file, rowAt, x, h.Bits);
            uint32_t argb;
            if (h.Bits <= 8) {
                argb = PaletteColor(h, px);
            } else {
                // A picture without an alpha mask is opaque; a missing colour channel reads 0.
                argb = (alpha.Get(px, 255) << 24) | (red.Get(px, 0) << 16) | (green.Get(px, 0) << 8) |
                       blue.Get(px, 0);
            }
            image.Pixels[static_cast<size_t>(y) * width + x] = argb;
        }
    }
    return image;
}

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

// Writes a bottom-up BMP: 24-bit without compression when every pixel's alpha is 0xFF, an image
// without pixels included; otherwise 32-bit bit fields with a 108-byte header, so the alpha is
// kept.
std::vector<uint8_t> EncodeBmp(const TPixelImage& image) {
    bool opaque = true;
    for (uint32_t px : image.Pixels)
        opaque = opaque && (px >> 24) == 0xFF;
    const int bits = opaque ? 24 : 32;
    const uint32_t infoSize = opaque ? 40 : 108;
    const size_t stride = (static_cast<size_t>(image.Width) * bits + 31) / 32 * 4;
    // Pixels start right behind the 14-byte file header and the info header.
    const uint32_t offset = 14 + infoSize;
    const auto imageSize = static_cast<uint32_t>(stride * image.Height);

    std::vector<uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B'), out.push_back('M');
    // File size, two reserved words, then the pixel offset.
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, infoSize);
    Put32(out, static_cast<uint32_t>(image.Width));
    Put32(out, static_cast<uint32_t>(image.Height));
    // One plane, then the depth.
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(bits));
    Put32(out, opaque ? kBiRgb : kBiBitFields);
    Put32(out, imageSize);
    Put32(out, 2835), Put32(out, 2835);  // 72 dots per inch
    // Colours used and colours important are both 0, as there is no palette.
    Put32(out, 0), Put32(out, 0);
    if (!opaque) {
        // Masks that match the 0xAARRGGBB words written below.
        Put32(out, 0x00FF0000), Put32(out, 0x0000FF00), Put32(out, 0x000000FF), Put32(out, 0xFF000000);
        Put32(out, 0x73524742);               // colour space "sRGB"
        out.resize(out.size() + 36 + 12, 0);  // end points and gamma, unused with sRGB
    }
    for (int y = image.Height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < image.Width; ++x) {
            const uint32_t px = image.Pixels[static_cast<size_t>(y) * image.Width + x];
            if (opaque) {
                // Stored blue, green, red: the word's low three bytes in order.
                out.push_back(static_cast<uint8_t>(px));
                out.push_back(static_cast<uint8_t>(px >> 8));
                out.push_back(static_cast<uint8_t>(px >> 16));
            } else {
                // A little-endian 0xAARRGGBB word lands as blue, green, red, alpha, as the masks
                // above declare.
                Put32(out, px);
            }
        }
        // Pads the row with zeros up to the 4-byte stride.
        out.resize(rowStart + stride, 0);
    }
    return out;
}

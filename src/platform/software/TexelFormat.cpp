/*
 * Expands texels of each TTextureFormat to 0xAARRGGBB words. ExpandTexel reads 2 or 4 bytes as
 * BytesPerTexel says, splits the channels by shift and mask and widens each one; ExpandTexels
 * applies it row by row over a block with a pitch, copying A8R8G8B8 rows unchanged.
 */
#include "platform/software/TexelFormat.hpp"

#include <cstring>

namespace {

// For a 5-bit 0x1F the first shift gives 0xF8, and ORing in 0xF8 >> 5 = 0x07 gives 0xFF; a 6-bit
// 0x3F gives 0xFC | 0x03 = 0xFF.
uint32_t Widen(uint32_t value, int bits) {
    // Repeat the bit pattern until 8 bits are filled: 0 stays 0, all ones become 255.
    uint32_t result = value << (8 - bits);
    for (int filled = bits; filled < 8; filled += bits)
        result |= result >> filled;
    return result & 0xFFu;
}

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

uint32_t ExpandTexel(TTextureFormat format, const uint8_t* texel) {
    uint32_t word32 = 0;
    uint16_t word16 = 0;
    // memcpy reads the texel bytes without needing an aligned pointer.
    if (BytesPerTexel(format) == 4) {
        std::memcpy(&word32, texel, 4);
    } else {
        std::memcpy(&word16, texel, 2);
    }
    // w is 0 for 4-byte formats, which never read it.
    const uint32_t w = word16;
    switch (format) {
        case TTextureFormat::A8R8G8B8:
            return word32;
        case TTextureFormat::R8G8B8:
        case TTextureFormat::X8R8G8B8:
            return word32 | 0xFF000000u;
        case TTextureFormat::R5G6B5:
            return Argb(255, Widen(w >> 11, 5), Widen((w >> 5) & 0x3F, 6), Widen(w & 0x1F, 5));
        case TTextureFormat::X1R5G5B5:
            return Argb(255, Widen((w >> 10) & 0x1F, 5), Widen((w >> 5) & 0x1F, 5), Widen(w & 0x1F, 5));
        case TTextureFormat::A1R5G5B5:
            // The single top bit chooses fully transparent or fully opaque.
            return Argb((w & 0x8000) ? 255 : 0, Widen((w >> 10) & 0x1F, 5), Widen((w >> 5) & 0x1F, 5),
                        Widen(w & 0x1F, 5));
        case TTextureFormat::A4R4G4B4:
            return Argb(Widen(w >> 12, 4), Widen((w >> 8) & 0xF, 4), Widen((w >> 4) & 0xF, 4),
                        Widen(w & 0xF, 4));
    }
    // A format outside the switch yields its 32-bit word, which stays 0 for a 2-byte format.
    return word32;
}

void ExpandTexels(TTextureFormat format, const void* texels, int pitch, int width, int height,
                  uint32_t* dst) {
    const auto* rows = static_cast<const uint8_t*>(texels);
    const int bytes = BytesPerTexel(format);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * pitch;
        uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * width;
        if (format == TTextureFormat::A8R8G8B8) {
            // A8R8G8B8 texels already are the native words, so a row is copied as it stands.
            std::memcpy(out, row, static_cast<size_t>(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x)
            out[x] = ExpandTexel(format, row + x * bytes);
    }
}

// The BMP decoder on its own: every header, depth, bit-field and run-length path.
#include "FuzzTarget.hpp"
#include "engine/Picture/BmpCodec.hpp"

namespace {

// Writes little-endian: v=0x12345678 with bytes=4 appends 78 56 34 12.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 2 x 2 BMP with a 40-byte (or 12-byte core) header, a palette and the stored pixel bytes.
std::vector<uint8_t> Bmp(int infoSize, int bits, uint32_t compression, std::vector<uint32_t> palette,
                         std::vector<uint8_t> data) {
    std::vector<uint8_t> info;
    // The 12-byte core header stores width and height in 2 bytes each. The 40-byte header uses 4,
    // then compression, data size, two zero resolutions, palette count and zero important colours.
    if (infoSize == 12) {
        Put(info, 12, 4), Put(info, 2, 2), Put(info, 2, 2), Put(info, 1, 2), Put(info, bits, 2);
    } else {
        Put(info, 40, 4), Put(info, 2, 4), Put(info, 2, 4), Put(info, 1, 2), Put(info, bits, 2);
        Put(info, compression, 4), Put(info, static_cast<uint32_t>(data.size()), 4);
        Put(info, 0, 4), Put(info, 0, 4), Put(info, static_cast<uint32_t>(palette.size()), 4),
            Put(info, 0, 4);
    }
    // Palette entries take 3 bytes under the core header and 4 under the 40-byte one.
    for (uint32_t c : palette)
        Put(info, c, infoSize == 12 ? 3 : 4);
    std::vector<uint8_t> file = {'B', 'M'};
    // The pixel offset is the 14-byte file header plus the info block. Example: 40 + 2*4 palette
    // bytes gives 62, and 8 data bytes make a file size of 70.
    const auto offset = static_cast<uint32_t>(14 + info.size());
    Put(file, offset + static_cast<uint32_t>(data.size()), 4), Put(file, 0, 4), Put(file, offset, 4);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

}  // namespace

// The decoded result is discarded; only crashes and sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)DecodeBmp(std::vector<uint8_t>(data, data + size));
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const TPixelImage opaque{2, 2, {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0}};
    // Alpha values of 0x00, 0x80, 0xFF and 0x40 give the encoder and decoder partial and zero
    // alpha alongside full.
    const TPixelImage translucent{2, 2, {0x00102030, 0x80405060, 0xFF708090, 0x40A0B0C0}};
    // The hand-built rows are padded to four bytes (24-bit: 6 pixel bytes plus 2). Compression 1
    // and 2 are the BMP run-length modes for 8-bit and 4-bit pixels.
    return {
        EncodeBmp(opaque),
        EncodeBmp(translucent),
        Bmp(40, 1, 0, {0, 0xFFFFFF}, {0x80, 0, 0, 0, 0x40, 0, 0, 0}),
        Bmp(40, 4, 0, {0x112233, 0x445566}, {0x10, 0, 0, 0, 0x01, 0, 0, 0}),
        Bmp(12, 8, 0, {0x112233, 0x445566}, {1, 0, 0, 0, 0, 1, 0, 0}),
        Bmp(12, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}),
        Bmp(40, 16, 0, {}, {0x00, 0x7C, 0x1F, 0x00, 0xE0, 0x03, 0xFF, 0x7F}),
        Bmp(40, 8, 1, {0, 0xFF00}, {2, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 2, 1, 0, 0, 1}),
        Bmp(40, 4, 2, {0, 0xFF, 0xFF0000}, {2, 0x12, 0, 0, 0, 2, 0x21, 0, 0, 1}),
    };
}

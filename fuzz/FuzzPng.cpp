// The PNG decoder on its own: every colour type, depth, transparency and interlace path of ours and
// of libpng's reader behind it.
#include "FuzzTarget.hpp"
#include "engine/Picture/PngCodec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)DecodePng(std::vector<uint8_t>(data, data + size));
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint32_t> pixels(16 * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint32_t>(i * 0x05030201u) | ((i % 4) ? 0xFF000000u : 0u);
    return {
        EncodePng({1, 1, {0xFF000000}}),
        EncodePng({16, 3, pixels}),
        EncodePng({3, 2, {0xFFFFFFFF, 0xFF808080, 0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFF000000}}),
    };
}

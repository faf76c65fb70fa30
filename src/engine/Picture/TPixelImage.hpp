#pragma once

#include <cstdint>
#include <vector>

// Decoded pixels shared by the picture codecs: width x height words 0xAARRGGBB, row-major from the top
// left. An image with a zero size is "no image".
struct TPixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

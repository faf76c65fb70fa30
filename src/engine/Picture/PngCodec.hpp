#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Picture/TPixelImage.hpp"

// PNG files of any colour type and bit depth, decoded to 8-bit non-premultiplied ARGB. nullopt when the
// bytes are not a valid PNG.
std::optional<TPixelImage> DecodePng(const std::vector<uint8_t>& file);

// A 32-bit RGBA PNG of the image; empty on failure (an image without pixels).
std::vector<uint8_t> EncodePng(const TPixelImage& image);

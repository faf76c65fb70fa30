#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Picture/TPixelImage.hpp"

// PNG files of any colour type and bit depth, interlaced or not, decoded to 8-bit non-premultiplied
// ARGB exactly as stored: no gamma or colour-profile conversion; palettes and tRNS keys expand to
// ARGB, grey to equal red, green and blue, 16-bit channels round to the nearest 8-bit value. nullopt
// when the bytes are not a valid PNG or the picture is larger than PictureLimits allow (refused on
// its header, before any row is decoded); then error, when given, says why.
std::optional<TPixelImage> DecodePng(const std::vector<uint8_t>& file, std::string* error = nullptr);

// A 32-bit RGBA PNG of the image; empty on failure (an image without pixels).
std::vector<uint8_t> EncodePng(const TPixelImage& image);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Picture/TPixelImage.hpp"

// Windows BMP files. Decoding accepts the core, info, V4 and V5 headers; 1, 4 and 8 bits with a
// palette (uncompressed, RLE8, RLE4), 16 bits (555 or bit fields), 24 bits and 32 bits (with or without
// bit fields); bottom-up and top-down rows. Pixels without an alpha mask are opaque. nullopt when the
// file is not a BMP of those kinds, is truncated, or is larger than PictureLimits allow (refused on its
// header, before any pixel is decoded); then error, when given, says why.
std::optional<TPixelImage> DecodeBmp(const std::vector<uint8_t>& file, std::string* error = nullptr);

// A bottom-up BMP file: 24 bits when every pixel is opaque, otherwise 32 bits with a V4 header whose
// bit fields include the alpha mask, so that DecodeBmp gives the same pixels back.
std::vector<uint8_t> EncodeBmp(const TPixelImage& image);

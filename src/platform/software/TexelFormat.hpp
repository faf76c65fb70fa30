#pragma once

#include <cstdint>

#include "engine/Core/Platform/RenderDevice.hpp"

// Texel words of every texture format, expanded to 0xAARRGGBB for sampling. Channels narrower than
// 8 bits are widened by bit replication (a 4-bit 0xF becomes 0xFF, 0x8 becomes 0x88), so full and
// empty channels stay exactly full and empty. Formats without alpha read as opaque.
uint32_t ExpandTexel(TTextureFormat format, const uint8_t* texel);

// Expands a width x height block laid out with the given pitch (bytes per row) into row-major
// 0xAARRGGBB words at dst (width * height words).
void ExpandTexels(TTextureFormat format, const void* texels, int pitch, int width, int height, uint32_t* dst);

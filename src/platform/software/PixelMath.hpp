#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Core/Platform/RenderDevice.hpp"

// Per-channel arithmetic of the software pixel pipeline. Every product of two 8-bit values is
// rounded to the nearest of 0..255 (a x b / 255), the rule of a unit-normalised 8-bit pipeline, so
// that 255 is the identity and 0 annihilates.
namespace pixel {

inline uint32_t Mul255(uint32_t a, uint32_t b) {
    // Exact round(a * b / 255) for a, b in 0..255, without a division.
    const uint32_t t = a * b + 128u;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t Channel(uint32_t argb, int shift) {
    return (argb >> shift) & 0xFFu;
}

// Texture x diffuse, per channel including alpha.
inline uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
    return (Mul255(texel >> 24, diffuse >> 24) << 24) |
           (Mul255(Channel(texel, 16), Channel(diffuse, 16)) << 16) |
           (Mul255(Channel(texel, 8), Channel(diffuse, 8)) << 8) | Mul255(texel & 0xFFu, diffuse & 0xFFu);
}

// The factor for the channel at shift (24 = alpha) of a blend between src and dst.
inline uint32_t Factor(TBlendFactor factor, uint32_t src, uint32_t dst, int shift) {
    switch (factor) {
        case TBlendFactor::Zero:
            return 0;
        case TBlendFactor::One:
            return 255;
        case TBlendFactor::SrcColor:
            return Channel(src, shift);
        case TBlendFactor::InvSrcColor:
            return 255 - Channel(src, shift);
        case TBlendFactor::SrcAlpha:
            return src >> 24;
        case TBlendFactor::InvSrcAlpha:
            return 255 - (src >> 24);
        case TBlendFactor::DestAlpha:
            return dst >> 24;
        case TBlendFactor::InvDestAlpha:
            return 255 - (dst >> 24);
        case TBlendFactor::DestColor:
            return Channel(dst, shift);
        case TBlendFactor::InvDestColor:
            return 255 - Channel(dst, shift);
    }
    return 0;
}

// (src x srcFactor) + (dst x dstFactor) per channel, each product rounded, the sum saturated.
inline uint32_t Blend(TBlendFactor srcFactor, TBlendFactor dstFactor, uint32_t src, uint32_t dst) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = Mul255(Channel(src, shift), Factor(srcFactor, src, dst, shift)) +
                             Mul255(Channel(dst, shift), Factor(dstFactor, src, dst, shift));
        out |= std::min(sum, 255u) << shift;
    }
    return out;
}

// The common sprite blend (source alpha, inverse source alpha); never exceeds 255 per channel.
inline uint32_t BlendAlpha(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255)
        return src;
    if (a == 0)
        return dst;
    const uint32_t ia = 255 - a;
    return (Mul255(a, a) + Mul255(dst >> 24, ia)) << 24 |
           (Mul255(Channel(src, 16), a) + Mul255(Channel(dst, 16), ia)) << 16 |
           (Mul255(Channel(src, 8), a) + Mul255(Channel(dst, 8), ia)) << 8 |
           (Mul255(src & 0xFFu, a) + Mul255(dst & 0xFFu, ia));
}

// One x src + one x dst, saturated.
inline uint32_t BlendAdd(uint32_t src, uint32_t dst) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= std::min(Channel(src, shift) + Channel(dst, shift), 255u) << shift;
    }
    return out;
}

// Floor and ceiling of a coordinate as int, clamped so that far-off vertices cannot overflow.
inline int FloorInt(double x) {
    x = std::clamp(x, -1.0e9, 1.0e9);
    const int i = static_cast<int>(x);
    return (x < i) ? i - 1 : i;
}

inline int CeilInt(double x) {
    x = std::clamp(x, -1.0e9, 1.0e9);
    const int i = static_cast<int>(x);
    return (x > i) ? i + 1 : i;
}

}  // namespace pixel

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Core/Platform/RenderDevice.hpp"

// Per-channel arithmetic of the software pixel pipeline, the rules of an 8-bit unit-normalised
// pipeline (255 is the identity, 0 annihilates) as GPUs and GL's software rasterisers apply them:
// texture x diffuse rounds a x b / 255 to the nearest integer; each product of a blend rounds with
// the usual 8-bit shortcut (t + t / 256 + 128) / 256, t = a x b, which falls one short of the
// nearest integer where a x b / 255 lies less than 1/255 above a half (229 x 152 gives 136, not
// 137); the two products of a blend are added and saturated at 255.
namespace pixel {

// round(a * b / 255) for a, b in 0..255, without a division.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128u;
    return (t + (t >> 8)) >> 8;
}

// A blend's product: a * b / 255 by the 8-bit shortcut.
inline uint32_t BlendMul(uint32_t a, uint32_t b) {
    const uint32_t t = a * b;
    return (t + (t >> 8) + 128u) >> 8;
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

// (src x srcFactor) + (dst x dstFactor) per channel.
inline uint32_t Blend(TBlendFactor srcFactor, TBlendFactor dstFactor, uint32_t src, uint32_t dst) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = BlendMul(Channel(src, shift), Factor(srcFactor, src, dst, shift)) +
                             BlendMul(Channel(dst, shift), Factor(dstFactor, src, dst, shift));
        out |= std::min(sum, 255u) << shift;
    }
    return out;
}

// The common sprite blend (source alpha, inverse source alpha); the shortcut never rounds up, so
// the sum stays within 255.
inline uint32_t BlendAlpha(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255)
        return src;
    if (a == 0)
        return dst;
    const uint32_t ia = 255 - a;
    return (BlendMul(a, a) + BlendMul(dst >> 24, ia)) << 24 |
           (BlendMul(Channel(src, 16), a) + BlendMul(Channel(dst, 16), ia)) << 16 |
           (BlendMul(Channel(src, 8), a) + BlendMul(Channel(dst, 8), ia)) << 8 |
           (BlendMul(src & 0xFFu, a) + BlendMul(dst & 0xFFu, ia));
}

// One x src + one x dst, saturated.
inline uint32_t BlendAdd(uint32_t src, uint32_t dst) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= std::min(Channel(src, shift) + Channel(dst, shift), 255u) << shift;
    }
    return out;
}

// Floor of a texel coordinate as int, clamped so that far-off values cannot overflow.
inline int FloorInt(double x) {
    x = std::clamp(x, -1.0e9, 1.0e9);
    const int i = static_cast<int>(x);
    return (x < i) ? i - 1 : i;
}

}  // namespace pixel

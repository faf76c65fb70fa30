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

// The same products for all four channels of a word times one factor f, two channels per
// multiplication (each 16-bit lane holds a product below 65536, so lanes never carry).
inline uint32_t Mul255All(uint32_t argb, uint32_t f) {
    uint32_t rb = (argb & 0x00FF00FFu) * f + 0x00800080u;
    uint32_t ag = ((argb >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t BlendMulAll(uint32_t argb, uint32_t f) {
    uint32_t rb = (argb & 0x00FF00FFu) * f;
    uint32_t ag = ((argb >> 8) & 0x00FF00FFu) * f;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return rb | ag;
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
    // Every channel of a side has the same factor, and no channel's sum exceeds 255: the two
    // scaled words add without carries.
    return BlendMulAll(src, a) + BlendMulAll(dst, 255 - a);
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

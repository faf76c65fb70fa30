// Shading the pixels of one horizontal span: the plain loops, and the hand-over of the common spans
// to the loops that shade several pixels per step (SimdSpan.hpp).
#include <algorithm>
#include <cstdlib>

#include "platform/software/PixelMath.hpp"
#include "platform/software/TSoftwareRasterizer.hpp"
#include "platform/software/TSoftwareTexture.hpp"

namespace {

constexpr int kShifts[4] = {24, 16, 8, 0};  // a, r, g, b in an 0xAARRGGBB word

// Texel coordinates outside the texture take its edge texel: a quad's edge pixel whose coordinate
// lands a rounding error outside 0..1 then shows the picture's border, not the opposite side.
struct TClamp {
    int last;
    explicit TClamp(int size) : last(size - 1) {}
    int operator()(int t) const { return std::clamp(t, 0, last); }
};

uint32_t Lerp4(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, uint32_t fx, uint32_t fy) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t top = pixel::Channel(c00, shift) * (256 - fx) + pixel::Channel(c10, shift) * fx;
        const uint32_t bottom = pixel::Channel(c01, shift) * (256 - fx) + pixel::Channel(c11, shift) * fx;
        out |= ((top * (256 - fy) + bottom * fy + 32768u) >> 16) << shift;
    }
    return out;
}

uint32_t ColorAt(const double* color) {
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = std::clamp(pixel::FloorInt(color[i] + 0.5), 0, 255);
        out |= static_cast<uint32_t>(c) << kShifts[i];
    }
    return out;
}

// Texel steps of 2^12 texels and more are left to the plain loops (and never drawn by the game).
constexpr int64_t kMaxStep = int64_t(1) << 44;
// So are spans of 2^18 pixels and more, so that the fixed-point sums over a span cannot overflow.
constexpr int kMaxSpan = 1 << 18;

using TWide = __int128;

TWide FloorDiv(TWide num, TWide den) {
    const TWide q = num / den;
    return (num % den != 0 && ((num < 0) != (den < 0))) ? q - 1 : q;
}

TWide CeilDiv(TWide num, TWide den) {
    return -FloorDiv(-num, den);
}

struct TRange {
    int First = 0, Last = 0;
};

// The pixels i of 0 .. count - 1 whose 32.32 coordinate c + i d lies inside 0 .. size: they follow
// each other, as the coordinate moves one way.
TRange InsideRange(int64_t c, int64_t d, int size, int count) {
    // Usually the whole span is inside, which its two ends tell without a division.
    const int64_t end = c + d * (count - 1);
    const int64_t edge = int64_t(size) << 32;
    if (c >= 0 && c < edge && end >= 0 && end < edge)
        return {0, count};
    const TWide limit = TWide(size) << 32;
    TWide first = 0, last = count;
    if (d == 0) {
        if (c < 0 || c >= limit)
            last = 0;
    } else if (d > 0) {
        first = CeilDiv(-TWide(c), d);
        last = CeilDiv(limit - c, d);
    } else {
        first = FloorDiv(TWide(c) - limit, -TWide(d)) + 1;
        last = FloorDiv(c, -TWide(d)) + 1;
    }
    TRange range;
    range.First = static_cast<int>(std::clamp<TWide>(first, 0, count));
    range.Last = static_cast<int>(std::clamp<TWide>(last, range.First, count));
    return range;
}

// The pixels i of 0 .. count - 1 whose 32.32 coordinate c + i d, clamped to a texture of `size`
// texels, takes a texel before the content's edge at `content`: they follow each other too. A
// coordinate below 0 takes the texture's first texel, and one past the texture its last, which is the
// content's own when the content fills the texture. Callers keep d below kMaxStep and count below
// kMaxSpan.
TRange BeforeEdgeRange(int64_t c, int64_t d, int content, int size, int count) {
    if (content >= size)
        return {0, count};
    if (content <= 0)
        return {};  // a texture of 0 texels: every texel is 0
    const int64_t edge = int64_t(content) << 32;
    if (c < edge && c + d * (count - 1) < edge)
        return {0, count};
    TWide first = 0, last = count;
    if (d == 0) {
        last = 0;
    } else if (d > 0) {
        last = CeilDiv(TWide(edge) - c, d);
    } else {
        first = FloorDiv(TWide(c) - edge, -TWide(d)) + 1;
    }
    TRange range;
    range.First = static_cast<int>(std::clamp<TWide>(first, 0, count));
    range.Last = static_cast<int>(std::clamp<TWide>(last, range.First, count));
    return range;
}

// Whether the texel of the 32.32 coordinate c + i d (c >= 0) moves by exactly `step` texels per pixel
// over pixels 0 .. count - 1. The fraction moves by d - step per pixel; it must stay within 0 .. 1.
// d is below kMaxStep and count below 2^18, so nothing overflows.
bool StepsBy(int64_t c, int64_t d, int step, int count) {
    const int64_t end = (c & 0xFFFFFFFF) + int64_t(count - 1) * (d - (int64_t(step) << 32));
    return end >= 0 && end < (int64_t(1) << 32);
}

}  // namespace

void TSoftwareRasterizer::ShadeSpan(int y, int x0, int x1, const TSpan& span) {
    if (x0 >= x1)
        return;
    uint32_t* out = m_pixels + static_cast<std::ptrdiff_t>(y) * m_width + x0;
    const int count = x1 - x0;
    // One loop per combination, so that nothing but the pixel arithmetic runs per pixel.
    auto byKind = [&]<bool T, bool G, bool L>() {
        switch (m_kind) {
            case TBlendKind::Replace:
                return ShadeSpanAs<T, G, L, TBlendKind::Replace>(out, count, span);
            case TBlendKind::Alpha:
                return ShadeSpanAs<T, G, L, TBlendKind::Alpha>(out, count, span);
            case TBlendKind::Add:
                return ShadeSpanAs<T, G, L, TBlendKind::Add>(out, count, span);
            case TBlendKind::AlphaAdd:
                return ShadeSpanAs<T, G, L, TBlendKind::AlphaAdd>(out, count, span);
            case TBlendKind::Generic:
                return ShadeSpanAs<T, G, L, TBlendKind::Generic>(out, count, span);
        }
    };
    const bool textured = m_texture != nullptr;
    if (!textured && m_flat)
        return byKind.template operator()<false, false, false>();
    if (!textured)
        return byKind.template operator()<false, true, false>();
    if (m_flat && !m_linear)
        return byKind.template operator()<true, false, false>();
    if (m_flat)
        return byKind.template operator()<true, false, true>();
    if (!m_linear)
        return byKind.template operator()<true, true, false>();
    return byKind.template operator()<true, true, true>();
}

int TSoftwareRasterizer::ShadeSpanSimd(uint32_t* out, int first, int last, int64_t fixedU, int64_t fixedV,
                                       int64_t fixedDu, int64_t fixedDv, TSimdBlend blend) const {
    TSimdSpan s;
    s.Out = out + first;
    s.Count = last - first;
    if (s.Count <= 0)
        return 0;
    s.Color = m_flatColor;
    s.Modulate = m_flatColor != 0xFFFFFFFFu;
    s.Blend = blend;
    if (m_texture) {
        s.Texels = m_texture->Argb();
        s.TextureWidth = m_texture->ContentWidth();
        // An unscaled, unturned tile reads its texels one after another along a row.
        const bool oneRow = StepsBy(fixedV, fixedDv, 0, s.Count);
        const int64_t texel = (fixedV >> 32) * s.TextureWidth + (fixedU >> 32);
        if (oneRow && StepsBy(fixedU, fixedDu, 1, s.Count)) {
            s.Walk = TTexelWalk::Forward;
            s.First = texel;
        } else if (oneRow && StepsBy(fixedU, fixedDu, -1, s.Count)) {
            s.Walk = TTexelWalk::Backward;
            s.First = texel;
        } else {
            s.Walk = TTexelWalk::Scattered;
            s.U = fixedU;
            s.V = fixedV;
            s.DU = fixedDu;
            s.DV = fixedDv;
        }
    }
#if defined(__x86_64__)
    switch (m_simd) {
        case TSimdLevel::Plain:
            return 0;
        case TSimdLevel::Sse2:
            return ShadeSpanSse2(s);
        case TSimdLevel::Avx2:
            return ShadeSpanAvx2(s);
        case TSimdLevel::Avx512:
            return ShadeSpanAvx512(s);
    }
#endif
    return 0;
}

template <bool Textured, bool Gouraud, bool Linear, TSoftwareRasterizer::TBlendKind Kind>
void TSoftwareRasterizer::ShadeSpanAs(uint32_t* out, int count, const TSpan& span) const {
    const uint32_t* texels = Textured ? m_texture->Argb() : nullptr;
    const int texW = Textured ? m_texture->Width() : 1;
    const int texH = Textured ? m_texture->Height() : 1;
    const TClamp clampU(texW);
    const TClamp clampV(texH);
    // Only the content's words are kept: texels right of it or below it are 0.
    const int contentW = Textured ? m_texture->ContentWidth() : 1;
    const int contentH = Textured ? m_texture->ContentHeight() : 1;
    auto texelAt = [&](int x, int y) {
        return (x < contentW && y < contentH) ? texels[static_cast<std::ptrdiff_t>(y) * contentW + x] : 0u;
    };
    double u = span.u, v = span.v;
    // Nearest-texel coordinates step in 32.32 fixed point: exact enough over any span, and the
    // texel is a shift away.
    constexpr double kOne = 4294967296.0;
    int64_t fixedU = std::llround(std::clamp(u, -1.0e9, 1.0e9) * kOne);
    int64_t fixedV = std::llround(std::clamp(v, -1.0e9, 1.0e9) * kOne);
    const int64_t fixedDu = std::llround(std::clamp(span.du, -1.0e9, 1.0e9) * kOne);
    const int64_t fixedDv = std::llround(std::clamp(span.dv, -1.0e9, 1.0e9) * kOne);
    // White under a grey screen colour (all four channels alike) multiplies as one factor.
    const bool uniform = !Gouraud && (m_flatColor == (m_flatColor & 0xFFu) * 0x01010101u);
    auto blend = [&](uint32_t src, uint32_t dst) {
        if constexpr (Kind == TBlendKind::Replace) {
            return src;
        } else if constexpr (Kind == TBlendKind::Alpha) {
            return pixel::BlendAlpha(src, dst);
        } else if constexpr (Kind == TBlendKind::Add) {
            return pixel::BlendAdd(src, dst);
        } else {
            return pixel::Blend(m_source, m_dest, src, dst);
        }
    };
    // Beyond the content's right or bottom edge every texel is 0, and a source of 0 leaves the
    // destination exactly as it is under these blends (times a diffuse colour it stays 0): only the
    // pixels before both edges are shaded. A text line drawn wider than its words, or a picture in a
    // larger texture, so costs only its content. Gouraud colours and bilinear texels move on in
    // floating point pixel by pixel, so their spans are shaded whole.
    constexpr bool kZeroKeeps =
        Kind == TBlendKind::Alpha || Kind == TBlendKind::Add || Kind == TBlendKind::AlphaAdd;
    if constexpr (Textured && !Linear && !Gouraud && kZeroKeeps) {
        if (std::abs(fixedDu) < kMaxStep && std::abs(fixedDv) < kMaxStep && count < kMaxSpan) {
            const TRange alongU = BeforeEdgeRange(fixedU, fixedDu, contentW, texW, count);
            const TRange alongV = BeforeEdgeRange(fixedV, fixedDv, contentH, texH, count);
            const int first = std::max(alongU.First, alongV.First);
            const int last = std::max(first, std::min(alongU.Last, alongV.Last));
            out += first;
            fixedU += fixedDu * first;
            fixedV += fixedDv * first;
            count = last - first;
            if (count == 0)
                return;
        }
    }
    if constexpr (Textured && !Linear && !Gouraud) {
        // The sprite case of the plain loops: when the whole span stays inside the content, nothing
        // needs clamping.
        const int64_t lastU = fixedU + fixedDu * (count - 1), lastV = fixedV + fixedDv * (count - 1);
        const int64_t limitU = int64_t(contentW) << 32, limitV = int64_t(contentH) << 32;
        if (m_simd == TSimdLevel::Plain && uniform && std::abs(fixedDu) < kMaxStep &&
            std::abs(fixedDv) < kMaxStep && std::min(fixedU, lastU) >= 0 &&
            std::max(fixedU, lastU) < limitU && std::min(fixedV, lastV) >= 0 &&
            std::max(fixedV, lastV) < limitV) {
            const uint32_t factor = m_flatColor & 0xFFu;
            for (int i = 0; i < count; ++i) {
                const uint32_t texel = texels[(fixedV >> 32) * contentW + (fixedU >> 32)];
                fixedU += fixedDu;
                fixedV += fixedDv;
                out[i] = blend(factor == 255 ? texel : pixel::Mul255All(texel, factor), out[i]);
            }
            return;
        }
    }
    double color[4] = {span.color[0], span.color[1], span.color[2], span.color[3]};
    // Pixels from .. to - 1, one by one; the coordinates and colour move on with them.
    auto shadePixels = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            uint32_t diffuse = m_flatColor;
            if constexpr (Gouraud) {
                diffuse = ColorAt(color);
                for (int k = 0; k < 4; ++k)
                    color[k] += span.dcolor[k];
            }
            uint32_t src = diffuse;
            if constexpr (Textured) {
                uint32_t texel;
                if constexpr (Linear) {
                    const double us = u - 0.5, vs = v - 0.5;
                    const int tx = pixel::FloorInt(us), ty = pixel::FloorInt(vs);
                    const auto fx = static_cast<uint32_t>((us - tx) * 256.0);
                    const auto fy = static_cast<uint32_t>((vs - ty) * 256.0);
                    const int xa = clampU(tx), xb = clampU(tx + 1), ya = clampV(ty), yb = clampV(ty + 1);
                    texel = Lerp4(texelAt(xa, ya), texelAt(xb, ya), texelAt(xa, yb), texelAt(xb, yb), fx, fy);
                    u += span.du;
                    v += span.dv;
                } else {
                    const auto tx = static_cast<int>(std::clamp<int64_t>(fixedU >> 32, INT32_MIN, INT32_MAX));
                    const auto ty = static_cast<int>(std::clamp<int64_t>(fixedV >> 32, INT32_MIN, INT32_MAX));
                    texel = texelAt(clampU(tx), clampV(ty));
                    fixedU += fixedDu;
                    fixedV += fixedDv;
                }
                if (diffuse == 0xFFFFFFFFu) {
                    src = texel;
                } else if (uniform) {
                    src = pixel::Mul255All(texel, diffuse & 0xFFu);
                } else {
                    src = pixel::Modulate(texel, diffuse);
                }
            }
            out[i] = blend(src, out[i]);
        }
    };
    if constexpr (!Gouraud && !Linear && Kind != TBlendKind::Generic) {
        if (m_simd != TSimdLevel::Plain) {
            // The pixels whose texel lies inside the content go several per step; the few at the
            // ends whose coordinates need clamping, or fall beyond the content, go one by one.
            TRange inside{0, count};
            if constexpr (Textured) {
                if (std::abs(fixedDu) >= kMaxStep || std::abs(fixedDv) >= kMaxStep || count >= kMaxSpan) {
                    inside = {};
                } else {
                    const TRange alongU = InsideRange(fixedU, fixedDu, contentW, count);
                    const TRange alongV = InsideRange(fixedV, fixedDv, contentH, count);
                    inside.First = std::max(alongU.First, alongV.First);
                    inside.Last = std::max(inside.First, std::min(alongU.Last, alongV.Last));
                }
            }
            constexpr TSimdBlend kSimdBlend = Kind == TBlendKind::Replace ? TSimdBlend::Replace
                                              : Kind == TBlendKind::Alpha ? TSimdBlend::Alpha
                                              : Kind == TBlendKind::Add   ? TSimdBlend::Add
                                                                          : TSimdBlend::AlphaAdd;
            shadePixels(0, inside.First);
            const int done =
                ShadeSpanSimd(out, inside.First, inside.Last, fixedU, fixedV, fixedDu, fixedDv, kSimdBlend);
            fixedU += fixedDu * done;
            fixedV += fixedDv * done;
            shadePixels(inside.First + done, count);
            return;
        }
    }
    shadePixels(0, count);
}

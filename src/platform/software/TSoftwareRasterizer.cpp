#include "platform/software/TSoftwareRasterizer.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "platform/software/PixelMath.hpp"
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

}  // namespace

void TSoftwareRasterizer::SetTarget(uint32_t* pixels, int width, int height) {
    m_pixels = pixels;
    m_width = width;
    m_height = height;
}

void TSoftwareRasterizer::SetBlend(TBlendFactor source, TBlendFactor dest) {
    m_source = source;
    m_dest = dest;
    if (source == TBlendFactor::One && dest == TBlendFactor::Zero) {
        m_kind = TBlendKind::Replace;
    } else if (source == TBlendFactor::SrcAlpha && dest == TBlendFactor::InvSrcAlpha) {
        m_kind = TBlendKind::Alpha;
    } else if (source == TBlendFactor::One && dest == TBlendFactor::One) {
        m_kind = TBlendKind::Add;
    } else {
        m_kind = TBlendKind::Generic;
    }
}

namespace {

constexpr int64_t kSubpixels = 256;
constexpr double kMaxCoordinate = 1 << 20;

TSoftwareRasterizer::TSnapped Snap(const TVertex& v) {
    TSoftwareRasterizer::TSnapped s;
    s.X = std::llround(std::clamp(double(v.x), -kMaxCoordinate, kMaxCoordinate) * kSubpixels);
    s.Y = std::llround(std::clamp(double(v.y), -kMaxCoordinate, kMaxCoordinate) * kSubpixels);
    s.u = v.u;
    s.v = v.v;
    s.Diffuse = v.Diffuse;
    return s;
}

int64_t FloorDiv(int64_t num, int64_t den) {
    const int64_t q = num / den;
    return (num % den != 0 && ((num < 0) != (den < 0))) ? q - 1 : q;
}

int64_t CeilDiv(int64_t num, int64_t den) {
    return -FloorDiv(-num, den);
}

// The first pixel column whose centre lies at or right of the edge top-bottom on the row whose
// centre is at y (subpixels): exact, so two triangles sharing the edge agree to the pixel.
int64_t EdgeColumn(const TSoftwareRasterizer::TSnapped& top, const TSoftwareRasterizer::TSnapped& bottom,
                   int64_t y) {
    const int64_t dy = bottom.Y - top.Y;
    return CeilDiv(top.X * dy + (y - top.Y) * (bottom.X - top.X), kSubpixels * dy);
}

}  // namespace

void TSoftwareRasterizer::DrawFan(const TVertex* vertices, int count) {
    if (!m_pixels || count < 3)
        return;
    m_flat = true;
    for (int i = 1; i < count; ++i)
        m_flat = m_flat && vertices[i].Diffuse == vertices[0].Diffuse;
    m_flatColor = vertices[0].Diffuse;
    TSnapped first = Snap(vertices[0]);
    if (count == 4) {
        const TSnapped quad[4] = {first, Snap(vertices[1]), Snap(vertices[2]), Snap(vertices[3])};
        // Sprites are unrotated rectangles: one span per row instead of two triangles' worth.
        if (m_flat && DrawAxisAlignedQuad(quad))
            return;
        DrawTriangle(quad[0], quad[1], quad[2]);
        DrawTriangle(quad[0], quad[2], quad[3]);
        return;
    }
    TSnapped previous = Snap(vertices[1]);
    for (int i = 2; i < count; ++i) {
        const TSnapped next = Snap(vertices[i]);
        DrawTriangle(first, previous, next);
        previous = next;
    }
}

bool TSoftwareRasterizer::DrawAxisAlignedQuad(const TSnapped* v) {
    // Every side must be horizontal or vertical, and u must follow x alone and v follow y alone.
    for (int i = 0; i < 4; ++i) {
        const TSnapped& p = v[i];
        const TSnapped& q = v[(i + 1) % 4];
        const bool vertical = p.X == q.X && p.u == q.u;
        const bool horizontal = p.Y == q.Y && p.v == q.v;
        if (vertical == horizontal)
            return false;
    }
    const auto [minX, maxX] = std::minmax({v[0].X, v[1].X, v[2].X, v[3].X});
    const auto [minY, maxY] = std::minmax({v[0].Y, v[1].Y, v[2].Y, v[3].Y});
    if (minX == maxX || minY == maxY)
        return true;  // no area: nothing to draw
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    for (int i = 0; i < 4; ++i) {
        (v[i].X == minX ? uLeft : uRight) = v[i].u;
        (v[i].Y == minY ? vTop : vBottom) = v[i].v;
    }
    const double texW = m_texture ? m_texture->Width() : 1;
    const double texH = m_texture ? m_texture->Height() : 1;
    const double left = double(minX) / kSubpixels, top = double(minY) / kSubpixels;
    const double du = (double(uRight) - uLeft) / (double(maxX - minX) / kSubpixels) * texW;
    const double dv = (double(vBottom) - vTop) / (double(maxY - minY) / kSubpixels) * texH;

    const int x0 = static_cast<int>(std::max<int64_t>(CeilDiv(minX, kSubpixels), 0));
    const int x1 = static_cast<int>(std::min<int64_t>(CeilDiv(maxX, kSubpixels), m_width));
    const int y0 = static_cast<int>(std::max<int64_t>(CeilDiv(minY, kSubpixels), 0));
    const int y1 = static_cast<int>(std::min<int64_t>(CeilDiv(maxY, kSubpixels), m_height));
    TSpan span;
    span.u = uLeft * texW + (x0 - left) * du;
    span.du = du;
    for (int y = y0; y < y1; ++y) {
        span.v = vTop * texH + (y - top) * dv;
        ShadeSpan(y, x0, x1, span);
    }
    return true;
}

void TSoftwareRasterizer::DrawTriangle(const TSnapped& a, const TSnapped& b, const TSnapped& c) {
    // Plane equations f(x, y) = f0 + dfdx (x - x0) + dfdy (y - y0) for every attribute.
    const double x0 = double(a.X) / kSubpixels, y0 = double(a.Y) / kSubpixels;
    const double e1x = double(b.X - a.X) / kSubpixels, e1y = double(b.Y - a.Y) / kSubpixels;
    const double e2x = double(c.X - a.X) / kSubpixels, e2y = double(c.Y - a.Y) / kSubpixels;
    const double det = e1x * e2y - e2x * e1y;
    if (det == 0)
        return;
    const double texW = m_texture ? m_texture->Width() : 1;
    const double texH = m_texture ? m_texture->Height() : 1;
    auto plane = [&](double fa, double fb, double fc, double& dfdx, double& dfdy) {
        dfdx = ((fb - fa) * e2y - (fc - fa) * e1y) / det;
        dfdy = ((fc - fa) * e1x - (fb - fa) * e2x) / det;
    };
    double dudx, dudy, dvdx, dvdy;
    plane(a.u * texW, b.u * texW, c.u * texW, dudx, dudy);
    plane(a.v * texH, b.v * texH, c.v * texH, dvdx, dvdy);
    std::array<double, 4> dcdx{}, dcdy{};
    if (!m_flat) {
        for (int i = 0; i < 4; ++i) {
            plane(pixel::Channel(a.Diffuse, kShifts[i]), pixel::Channel(b.Diffuse, kShifts[i]),
                  pixel::Channel(c.Diffuse, kShifts[i]), dcdx[i], dcdy[i]);
        }
    }

    // Walk rows top to bottom between the long edge (top to bottom vertex) and the two short ones.
    // Rows whose centre lies on the top vertex's height are inside, on the bottom one's outside.
    std::array<const TSnapped*, 3> s = {&a, &b, &c};
    std::sort(s.begin(), s.end(), [](const TSnapped* p, const TSnapped* q) { return p->Y < q->Y; });
    const int64_t yStart = std::max<int64_t>(CeilDiv(s[0]->Y, kSubpixels), 0);
    const int64_t yEnd = std::min<int64_t>(CeilDiv(s[2]->Y, kSubpixels), m_height);
    for (int64_t row = yStart; row < yEnd; ++row) {
        const int64_t y = row * kSubpixels;
        const int64_t longX = EdgeColumn(*s[0], *s[2], y);
        const int64_t shortX = (y < s[1]->Y) ? EdgeColumn(*s[0], *s[1], y) : EdgeColumn(*s[1], *s[2], y);
        const int xStart = static_cast<int>(std::max<int64_t>(std::min(longX, shortX), 0));
        const int xEnd = static_cast<int>(std::min<int64_t>(std::max(longX, shortX), m_width));
        if (xStart >= xEnd)
            continue;
        const double dx = xStart - x0, dy = double(row) - y0;
        TSpan span;
        span.u = a.u * texW + dudx * dx + dudy * dy;
        span.v = a.v * texH + dvdx * dx + dvdy * dy;
        span.du = dudx;
        span.dv = dvdx;
        if (!m_flat) {
            for (int i = 0; i < 4; ++i) {
                span.color[i] = pixel::Channel(a.Diffuse, kShifts[i]) + dcdx[i] * dx + dcdy[i] * dy;
                span.dcolor[i] = dcdx[i];
            }
        }
        ShadeSpan(static_cast<int>(row), xStart, xEnd, span);
    }
}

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

template <bool Textured, bool Gouraud, bool Linear, TSoftwareRasterizer::TBlendKind Kind>
void TSoftwareRasterizer::ShadeSpanAs(uint32_t* out, int count, const TSpan& span) const {
    const uint32_t* texels = Textured ? m_texture->Argb() : nullptr;
    const int texW = Textured ? m_texture->Width() : 1;
    const TClamp clampU(texW);
    const TClamp clampV(Textured ? m_texture->Height() : 1);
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
    auto blend = [this](uint32_t src, uint32_t dst) {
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
    if constexpr (Textured && !Linear && !Gouraud) {
        // The sprite case: when the whole span stays inside the texture, nothing needs clamping.
        constexpr int64_t kMaxStep = int64_t(1) << 44;
        const int64_t lastU = fixedU + fixedDu * (count - 1), lastV = fixedV + fixedDv * (count - 1);
        const int64_t limitU = int64_t(texW) << 32, limitV = int64_t(m_texture->Height()) << 32;
        if (uniform && std::abs(fixedDu) < kMaxStep && std::abs(fixedDv) < kMaxStep &&
            std::min(fixedU, lastU) >= 0 && std::max(fixedU, lastU) < limitU &&
            std::min(fixedV, lastV) >= 0 && std::max(fixedV, lastV) < limitV) {
            const uint32_t factor = m_flatColor & 0xFFu;
            for (int i = 0; i < count; ++i) {
                const uint32_t texel = texels[(fixedV >> 32) * texW + (fixedU >> 32)];
                fixedU += fixedDu;
                fixedV += fixedDv;
                out[i] = blend(factor == 255 ? texel : pixel::Mul255All(texel, factor), out[i]);
            }
            return;
        }
    }
    double color[4] = {span.color[0], span.color[1], span.color[2], span.color[3]};
    for (int i = 0; i < count; ++i) {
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
                const int xa = clampU(tx), xb = clampU(tx + 1);
                const uint32_t* rowA = texels + static_cast<std::ptrdiff_t>(clampV(ty)) * texW;
                const uint32_t* rowB = texels + static_cast<std::ptrdiff_t>(clampV(ty + 1)) * texW;
                texel = Lerp4(rowA[xa], rowA[xb], rowB[xa], rowB[xb], fx, fy);
                u += span.du;
                v += span.dv;
            } else {
                const auto tx = static_cast<int>(std::clamp<int64_t>(fixedU >> 32, INT32_MIN, INT32_MAX));
                const auto ty = static_cast<int>(std::clamp<int64_t>(fixedV >> 32, INT32_MIN, INT32_MAX));
                texel = texels[static_cast<std::ptrdiff_t>(clampV(ty)) * texW + clampU(tx)];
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
}

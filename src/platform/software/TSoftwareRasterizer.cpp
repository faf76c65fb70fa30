#include "platform/software/TSoftwareRasterizer.hpp"

#include <algorithm>
#include <array>
#include <cassert>

#include "platform/software/PixelMath.hpp"
#include "platform/software/TSoftwareTexture.hpp"

namespace {

constexpr int kShifts[4] = {24, 16, 8, 0};  // a, r, g, b in an 0xAARRGGBB word

struct TWrap {
    int size = 1;
    int mask = 0;  // size - 1 for a power of two, otherwise -1

    explicit TWrap(int n) : size(n), mask((n & (n - 1)) == 0 ? n - 1 : -1) {}
    int operator()(int t) const {
        if (mask >= 0)
            return t & mask;
        t %= size;
        return t < 0 ? t + size : t;
    }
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

void TSoftwareRasterizer::DrawFan(const TVertex* vertices, int count) {
    if (!m_pixels || count < 3)
        return;
    m_flat = true;
    for (int i = 1; i < count; ++i)
        m_flat = m_flat && vertices[i].Diffuse == vertices[0].Diffuse;
    m_flatColor = vertices[0].Diffuse;
    // Sprites are unrotated rectangles: one span per row instead of two triangles' worth.
    if (count == 4 && m_flat && DrawAxisAlignedQuad(vertices))
        return;
    for (int i = 1; i + 1 < count; ++i)
        DrawTriangle(vertices[0], vertices[i], vertices[i + 1]);
}

bool TSoftwareRasterizer::DrawAxisAlignedQuad(const TVertex* v) {
    // Every side must be horizontal or vertical, and u must follow x alone and v follow y alone.
    for (int i = 0; i < 4; ++i) {
        const TVertex& p = v[i];
        const TVertex& q = v[(i + 1) % 4];
        const bool vertical = p.x == q.x && p.u == q.u;
        const bool horizontal = p.y == q.y && p.v == q.v;
        if (vertical == horizontal)
            return false;
    }
    const auto [minX, maxX] = std::minmax({v[0].x, v[1].x, v[2].x, v[3].x});
    const auto [minY, maxY] = std::minmax({v[0].y, v[1].y, v[2].y, v[3].y});
    if (minX == maxX || minY == maxY)
        return true;  // no area: nothing to draw
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    for (int i = 0; i < 4; ++i) {
        (v[i].x == minX ? uLeft : uRight) = v[i].u;
        (v[i].y == minY ? vTop : vBottom) = v[i].v;
    }
    const double texW = m_texture ? m_texture->Width() : 1;
    const double texH = m_texture ? m_texture->Height() : 1;
    const double du = (double(uRight) - uLeft) / (double(maxX) - minX) * texW;
    const double dv = (double(vBottom) - vTop) / (double(maxY) - minY) * texH;

    const int x0 = std::max(pixel::CeilInt(minX), 0);
    const int x1 = std::min(pixel::CeilInt(maxX), m_width);
    const int y0 = std::max(pixel::CeilInt(minY), 0);
    const int y1 = std::min(pixel::CeilInt(maxY), m_height);
    TSpan span;
    span.u = uLeft * texW + (x0 - double(minX)) * du;
    span.du = du;
    for (int y = y0; y < y1; ++y) {
        span.v = vTop * texH + (y - double(minY)) * dv;
        ShadeSpan(y, x0, x1, span);
    }
    return true;
}

void TSoftwareRasterizer::DrawTriangle(const TVertex& a, const TVertex& b, const TVertex& c) {
    // Plane equations f(x, y) = f0 + dfdx (x - x0) + dfdy (y - y0) for every attribute.
    const double x0 = a.x, y0 = a.y;
    const double e1x = double(b.x) - x0, e1y = double(b.y) - y0;
    const double e2x = double(c.x) - x0, e2y = double(c.y) - y0;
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
    std::array<const TVertex*, 3> s = {&a, &b, &c};
    std::sort(s.begin(), s.end(), [](const TVertex* p, const TVertex* q) { return p->y < q->y; });
    // An edge's x at a row is always computed from its upper end, so the two triangles that share
    // an edge find exactly the same crossing and the fill rule splits the pixels between them.
    auto edgeX = [](const TVertex* top, const TVertex* bottom, double y) {
        const double slope = (double(bottom->x) - top->x) / (double(bottom->y) - top->y);
        return top->x + (y - top->y) * slope;
    };
    const int yStart = std::max(pixel::CeilInt(s[0]->y), 0);
    const int yEnd = std::min(pixel::CeilInt(s[2]->y), m_height);
    for (int y = yStart; y < yEnd; ++y) {
        const double longX = edgeX(s[0], s[2], y);
        const double shortX = (y < s[1]->y) ? edgeX(s[0], s[1], y) : edgeX(s[1], s[2], y);
        const int xStart = std::max(pixel::CeilInt(std::min(longX, shortX)), 0);
        const int xEnd = std::min(pixel::CeilInt(std::max(longX, shortX)), m_width);
        if (xStart >= xEnd)
            continue;
        const double dx = xStart - x0, dy = y - y0;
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
        ShadeSpan(y, xStart, xEnd, span);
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
    const TWrap wrapU(texW);
    const TWrap wrapV(Textured ? m_texture->Height() : 1);
    double u = span.u, v = span.v;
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
                const int xa = wrapU(tx), xb = wrapU(tx + 1);
                const uint32_t* rowA = texels + static_cast<std::ptrdiff_t>(wrapV(ty)) * texW;
                const uint32_t* rowB = texels + static_cast<std::ptrdiff_t>(wrapV(ty + 1)) * texW;
                texel = Lerp4(rowA[xa], rowA[xb], rowB[xa], rowB[xb], fx, fy);
            } else {
                texel = texels[static_cast<std::ptrdiff_t>(wrapV(pixel::FloorInt(v))) * texW +
                               wrapU(pixel::FloorInt(u))];
            }
            src = (diffuse == 0xFFFFFFFFu) ? texel : pixel::Modulate(texel, diffuse);
            u += span.du;
            v += span.dv;
        }
        if constexpr (Kind == TBlendKind::Replace) {
            out[i] = src;
        } else if constexpr (Kind == TBlendKind::Alpha) {
            out[i] = pixel::BlendAlpha(src, out[i]);
        } else if constexpr (Kind == TBlendKind::Add) {
            out[i] = pixel::BlendAdd(src, out[i]);
        } else {
            out[i] = pixel::Blend(m_source, m_dest, src, out[i]);
        }
    }
}

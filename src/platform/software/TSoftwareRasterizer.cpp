/*
 * Turns fans into rows of pixels, handing each run to ShadeSpan with the texel coordinates and
 * colours at the centre of its first pixel. Vertices are snapped to integers in 1/256 pixel, so
 * edge columns come from exact integer divisions rather than floating point. Every draw clips its
 * rows to m_firstRow .. m_lastRow and its columns to the width. SetTarget must come before
 * SetRows, which clamps against the height SetTarget stores. SetBlend sorts the factor pair once,
 * so the span loops can pick a specialised blend.
 */
#include "platform/software/TSoftwareRasterizer.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "platform/software/PixelMath.hpp"
#include "platform/software/TSoftwareTexture.hpp"

namespace {

constexpr int kShifts[4] = {24, 16, 8, 0};  // a, r, g, b in an 0xAARRGGBB word

}  // namespace

void TSoftwareRasterizer::SetTarget(uint32_t* pixels, int width, int height) {
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    m_firstRow = 0;
    m_lastRow = height;
}

void TSoftwareRasterizer::SetRows(int first, int last) {
    m_firstRow = std::clamp(first, 0, m_height);
    m_lastRow = std::clamp(last, m_firstRow, m_height);
}

void TSoftwareRasterizer::SetBlend(TBlendFactor source, TBlendFactor dest) {
    m_source = source;
    m_dest = dest;
    // Each named pair gets its own loops; any other pair is Generic, whose loops blend through the
    // stored factors.
    if (source == TBlendFactor::One && dest == TBlendFactor::Zero) {
        m_kind = TBlendKind::Replace;
    } else if (source == TBlendFactor::SrcAlpha && dest == TBlendFactor::InvSrcAlpha) {
        m_kind = TBlendKind::Alpha;
    } else if (source == TBlendFactor::One && dest == TBlendFactor::One) {
        m_kind = TBlendKind::Add;
    } else if (source == TBlendFactor::SrcAlpha && dest == TBlendFactor::One) {
        m_kind = TBlendKind::AlphaAdd;
    } else {
        m_kind = TBlendKind::Generic;
    }
}

namespace {

constexpr int64_t kSubpixels = 256;
// Clamping to 2^20 pixels keeps snapped values within 2^28, so the products in EdgeColumn stay
// well inside int64.
constexpr double kMaxCoordinate = 1 << 20;

TSoftwareRasterizer::TSnapped Snap(const TVertex& v) {
    TSoftwareRasterizer::TSnapped s;
    // For example, x = 10.3 becomes llround(2636.8) = 2637.
    s.X = std::llround(std::clamp(double(v.x), -kMaxCoordinate, kMaxCoordinate) * kSubpixels);
    s.Y = std::llround(std::clamp(double(v.y), -kMaxCoordinate, kMaxCoordinate) * kSubpixels);
    s.u = v.u;
    s.v = v.v;
    s.Diffuse = v.Diffuse;
    return s;
}

int64_t FloorDiv(int64_t num, int64_t den) {
    const int64_t q = num / den;
    // Integer division truncates toward zero; this rounds down instead: -7 / 2 gives q = -3, the
    // remainder is non-zero and the signs differ, so -4.
    return (num % den != 0 && ((num < 0) != (den < 0))) ? q - 1 : q;
}

int64_t CeilDiv(int64_t num, int64_t den) {
    // ceil(a / b) = -floor(-a / b): CeilDiv(7, 2) = -FloorDiv(-7, 2) = 4.
    return -FloorDiv(-num, den);
}

// The first pixel column whose centre lies at or right of the edge top-bottom on the row whose
// centre is at y (subpixels): exact, so two triangles sharing the edge agree to the pixel.
int64_t EdgeColumn(const TSoftwareRasterizer::TSnapped& top, const TSoftwareRasterizer::TSnapped& bottom,
                   int64_t y) {
    const int64_t dy = bottom.Y - top.Y;
    // Edge (0, 0) to (512, 512) at y = 256 gives 131072 / 131072 = 1: a centre exactly on the edge
    // counts as inside. Callers only ask for rows with top.Y <= y < bottom.Y, so dy is positive.
    return CeilDiv(top.X * dy + (y - top.Y) * (bottom.X - top.X), kSubpixels * dy);
}

}  // namespace

void TSoftwareRasterizer::DrawFan(const TVertex* vertices, int count) {
    if (!m_pixels || count < 3)
        return;
    // When every vertex has the same colour, no colour gradient is computed and m_flatColor shades
    // the whole fan.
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
        // Not a rectangle: the same two triangles the general loop would draw.
        DrawTriangle(quad[0], quad[1], quad[2]);
        DrawTriangle(quad[0], quad[2], quad[3]);
        return;
    }
    // Each vertex is snapped once, and each triangle shares vertex 0 and the previous vertex.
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
        // A side must match in both position and texel coordinate; one that is slanted, or that
        // carries a texture gradient, fails.
        const bool vertical = p.X == q.X && p.u == q.u;
        const bool horizontal = p.Y == q.Y && p.v == q.v;
        if (vertical == horizontal)
            return false;
    }
    const auto [minX, maxX] = std::minmax({v[0].X, v[1].X, v[2].X, v[3].X});
    const auto [minY, maxY] = std::minmax({v[0].Y, v[1].Y, v[2].Y, v[3].Y});
    // Returning true keeps the caller from drawing triangles, which would draw nothing either.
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
    // Texels per pixel: u from 0 to 1 over 64 pixels on a 32-texel texture gives du = 32 / 64 =
    // 0.5.
    const double du = (double(uRight) - uLeft) / (double(maxX - minX) / kSubpixels) * texW;
    const double dv = (double(vBottom) - vTop) / (double(maxY - minY) / kSubpixels) * texH;

    // Rounding both ends up gives the same rule as the triangles: x from 10.0 to 20.0 covers
    // columns 10 to 19.
    const int x0 = static_cast<int>(std::max<int64_t>(CeilDiv(minX, kSubpixels), 0));
    const int x1 = static_cast<int>(std::min<int64_t>(CeilDiv(maxX, kSubpixels), m_width));
    const int y0 = static_cast<int>(std::max<int64_t>(CeilDiv(minY, kSubpixels), m_firstRow));
    const int y1 = static_cast<int>(std::min<int64_t>(CeilDiv(maxY, kSubpixels), m_lastRow));
    TSpan span;
    // span.dv stays 0, as v is constant along a row.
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
    // Twice the signed area; zero means a degenerate triangle, and the plane divisions need it
    // non-zero.
    const double det = e1x * e2y - e2x * e1y;
    if (det == 0)
        return;
    const double texW = m_texture ? m_texture->Width() : 1;
    const double texH = m_texture ? m_texture->Height() : 1;
    auto plane = [&](double fa, double fb, double fc, double& dfdx, double& dfdy) {
        // Cramer's rule for f(b) - f(a) = dfdx e1x + dfdy e1y and f(c) - f(a) = dfdx e2x + dfdy
        // e2y.
        dfdx = ((fb - fa) * e2y - (fc - fa) * e1y) / det;
        dfdy = ((fc - fa) * e1x - (fb - fa) * e2x) / det;
    };
    double dudx, dudy, dvdx, dvdy;
    // u and v are scaled by the texture size, so span coordinates are in texels.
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
    // The sort orders the vertices by height alone; ties come out in any order.
    std::sort(s.begin(), s.end(), [](const TSnapped* p, const TSnapped* q) { return p->Y < q->Y; });
    // A top vertex at 2.5 pixels (640) gives CeilDiv(640, 256) = 3, the first row whose centre
    // lies at or below it.
    const int64_t yStart = std::max<int64_t>(CeilDiv(s[0]->Y, kSubpixels), m_firstRow);
    const int64_t yEnd = std::min<int64_t>(CeilDiv(s[2]->Y, kSubpixels), m_lastRow);
    for (int64_t row = yStart; row < yEnd; ++row) {
        const int64_t y = row * kSubpixels;
        const int64_t longX = EdgeColumn(*s[0], *s[2], y);
        // A row exactly at the middle vertex's height uses the lower edge, so a flat-topped
        // triangle never evaluates its zero-height upper edge.
        const int64_t shortX = (y < s[1]->Y) ? EdgeColumn(*s[0], *s[1], y) : EdgeColumn(*s[1], *s[2], y);
        // min and max accept either winding: the long edge may lie on the left or on the right.
        const int xStart = static_cast<int>(std::max<int64_t>(std::min(longX, shortX), 0));
        const int xEnd = static_cast<int>(std::min<int64_t>(std::max(longX, shortX), m_width));
        if (xStart >= xEnd)
            continue;
        // Offsets from vertex a, in pixels, to the centre of the span's first pixel.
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

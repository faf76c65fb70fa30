#pragma once

#include <cstdint>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/software/SimdSpan.hpp"

class TSoftwareTexture;

// Draws textured, coloured triangle fans into a 0xAARRGGBB pixel buffer with the pixel rules of
// IRenderDevice: vertex positions snapped to 1/256 pixel (as a GPU's fixed-point rasteriser does),
// pixel centres at integer coordinates, top-left fill convention decided exactly (a centre on a left
// or top edge is inside, on a right or bottom edge outside, so two triangles sharing an edge never
// both draw a pixel), affine u/v, nearest or bilinear texel with coordinates clamped to the texture, colour =
// texture x diffuse, then the blend (PixelMath.hpp).
//
// The rasteriser may be limited to a band of rows: it then draws exactly the pixels of those rows that
// it would draw without the limit, so that bands drawn on several threads give the whole frame. Spans
// of one diffuse colour with nearest texels run several pixels per step (SimdSpan.hpp) where the
// processor allows, with the same results.
//
// The rasteriser does not own the target or the texture; both must outlive the draws that use them.
class TSoftwareRasterizer {
public:
    // Also resets the band to all rows.
    void SetTarget(uint32_t* pixels, int width, int height);
    // Draws only rows first .. last - 1 (clipped to the target).
    void SetRows(int first, int last);
    // Plain, or a level BestSimdLevel() allows (the default is the best).
    void SetSimdLevel(TSimdLevel level) { m_simd = level; }
    // nullptr draws with the diffuse colour alone.
    void SetTexture(const TSoftwareTexture* texture) { m_texture = texture; }
    void SetBlend(TBlendFactor source, TBlendFactor dest);
    void SetLinear(bool linear) { m_linear = linear; }

    // Vertices 0..count-1 as a fan: triangles (0, 1, 2), (0, 2, 3), ...
    void DrawFan(const TVertex* vertices, int count);

    // The attributes of a horizontal run of pixels, at the centre of its first pixel and per pixel
    // step: texel coordinates (texture units x texture size) and colour channels (a, r, g, b).
    struct TSpan {
        double u = 0, v = 0, du = 0, dv = 0;
        double color[4] = {0, 0, 0, 0};
        double dcolor[4] = {0, 0, 0, 0};
    };

    // A vertex with its position in 1/256 pixels, |coordinate| <= 2^20 pixels.
    struct TSnapped {
        int64_t X = 0, Y = 0;
        float u = 0, v = 0;
        uint32_t Diffuse = 0;
    };

private:
    enum class TBlendKind { Replace, Alpha, Add, AlphaAdd, Generic };

    bool DrawAxisAlignedQuad(const TSnapped* v);
    void DrawTriangle(const TSnapped& a, const TSnapped& b, const TSnapped& c);
    void ShadeSpan(int y, int x0, int x1, const TSpan& span);
    template <bool Textured, bool Gouraud, bool Linear, TBlendKind Kind>
    void ShadeSpanAs(uint32_t* out, int count, const TSpan& span) const;
    // Shades what it can of pixels first .. last - 1 of a span several pixels per step; returns how
    // many it shaded, from first on.
    int ShadeSpanSimd(uint32_t* out, int first, int last, int64_t fixedU, int64_t fixedV, int64_t fixedDu,
                      int64_t fixedDv, TSimdBlend blend) const;

    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_firstRow = 0;
    int m_lastRow = 0;
    TSimdLevel m_simd = BestSimdLevel();
    const TSoftwareTexture* m_texture = nullptr;
    TBlendFactor m_source = TBlendFactor::SrcAlpha;
    TBlendFactor m_dest = TBlendFactor::InvSrcAlpha;
    TBlendKind m_kind = TBlendKind::Alpha;
    bool m_linear = false;
    // Set per draw: every vertex has the same diffuse colour.
    bool m_flat = true;
    uint32_t m_flatColor = 0xFFFFFFFFu;
};

#pragma once

#include <cstdint>

#include "engine/Core/Platform/RenderDevice.hpp"

class TSoftwareTexture;

// Draws textured, coloured triangle fans into a 0xAARRGGBB pixel buffer with the pixel rules of
// IRenderDevice: vertex positions snapped to 1/256 pixel (as a GPU's fixed-point rasteriser does),
// pixel centres at integer coordinates, top-left fill convention decided exactly (a centre on a left
// or top edge is inside, on a right or bottom edge outside, so two triangles sharing an edge never
// both draw a pixel), affine u/v, nearest or bilinear texel with coordinates clamped to the texture, colour =
// texture x diffuse, then the blend (PixelMath.hpp).
//
// The rasteriser does not own the target or the texture; both must outlive the draws that use them.
class TSoftwareRasterizer {
public:
    void SetTarget(uint32_t* pixels, int width, int height);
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
    enum class TBlendKind { Replace, Alpha, Add, Generic };

    bool DrawAxisAlignedQuad(const TSnapped* v);
    void DrawTriangle(const TSnapped& a, const TSnapped& b, const TSnapped& c);
    void ShadeSpan(int y, int x0, int x1, const TSpan& span);
    template <bool Textured, bool Gouraud, bool Linear, TBlendKind Kind>
    void ShadeSpanAs(uint32_t* out, int count, const TSpan& span) const;

    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    const TSoftwareTexture* m_texture = nullptr;
    TBlendFactor m_source = TBlendFactor::SrcAlpha;
    TBlendFactor m_dest = TBlendFactor::InvSrcAlpha;
    TBlendKind m_kind = TBlendKind::Alpha;
    bool m_linear = false;
    // Set per draw: every vertex has the same diffuse colour.
    bool m_flat = true;
    uint32_t m_flatColor = 0xFFFFFFFFu;
};

/*
 * These tests cover the software rasterizer's geometry through TSoftwareScene: which pixels
 * axis-aligned, mirrored, rotated and scaled tiles cover, drawing shared edges once, clipping,
 * Gouraud colour and bilinear filtering. CoordinateTexture puts each texel's coordinates into its
 * colour, so a pixel read back names the texel sampled there. Covered scans the back buffer for
 * nonzero words and reports their bounding box and count. Scenes start cleared to 0, so the scan
 * finds exactly what was drawn in a colour other than 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/software/SoftwareScene.hpp"

namespace {

// Pixels of the scene that are not black, as a bounding box and a count.
struct TCoverage {
    // Left and Top start past the buffer and Right and Bottom at -1, so the first covered pixel
    // sets all four; an empty scene keeps Right below Left.
    int Left = 800, Top = 600, Right = -1, Bottom = -1, Count = 0;
};

TCoverage Covered(TSoftwareScene& scene) {
    TCoverage c;
    (void)scene.Device.ReadBackBuffer(scene.Pixels);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // Only a word of exactly 0 counts as uncovered. The coordinate texels all have alpha
            // 0xFF, so every textured pixel is counted.
            if (scene.Pixels[static_cast<size_t>(y) * 800 + x] == 0)
                continue;
            c.Left = std::min(c.Left, x);
            c.Right = std::max(c.Right, x);
            c.Top = std::min(c.Top, y);
            c.Bottom = std::max(c.Bottom, y);
            ++c.Count;
        }
    }
    return c;
}

// The engine's 32 x 16 tile at (100, 100), scale 1: corners 99.5/99.5 .. 132/116.
constexpr float L = 99.5f, T = 99.5f, R = 132.f, B = 116.f;

}  // namespace

TEST(SoftwareRasterizer, TileAtScaleOneCoversItsPixelsTexelForTexel) {
    TSoftwareScene scene;
    auto texture = CoordinateTexture(scene.Device, 32, 16);
    scene.Device.SetTexture(texture.get());
    scene.Rect(L, T, R, B);
    const TCoverage c = Covered(scene);
    EXPECT_EQ(c.Left, 100);
    EXPECT_EQ(c.Right, 131);
    EXPECT_EQ(c.Top, 100);
    EXPECT_EQ(c.Bottom, 115);
    // A count of 32 x 16 = 512 within a 32 x 16 box means no holes and no extra pixels.
    EXPECT_EQ(c.Count, 32 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(scene.At(100 + x, 100 + y), TexelName(x, y)) << x << "," << y;
    }
}

TEST(SoftwareRasterizer, MirroredAndFlippedCoordinatesReverseTheTexels) {
    struct TCase {
        bool Mirror, Flip;
    };
    for (const TCase k : {TCase{true, false}, TCase{false, true}, TCase{true, true}}) {
        TSoftwareScene scene;
        auto texture = CoordinateTexture(scene.Device, 32, 16);
        scene.Device.SetTexture(texture.get());
        // Mirror swaps the ends of u and Flip swaps the ends of v; the corners stay put.
        const float u0 = k.Mirror ? 1.f : 0.f, u1 = 1.f - u0, v0 = k.Flip ? 1.f : 0.f, v1 = 1.f - v0;
        scene.Quad({{{L, T, u0, v0}, {R, T, u1, v0}, {R, B, u1, v1}, {L, B, u0, v1}}});
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Mirrored column x shows texel 31 - x, and flipped row y shows texel 15 - y.
                const uint32_t expected = TexelName(k.Mirror ? 31 - x : x, k.Flip ? 15 - y : y);
                ASSERT_EQ(scene.At(100 + x, 100 + y), expected) << k.Mirror << k.Flip << " " << x << "," << y;
            }
        }
        // Reversing the coordinates must not change the coverage.
        EXPECT_EQ(Covered(scene).Count, 32 * 16);
    }
}

TEST(SoftwareRasterizer, TileRotated90AboutItsCentre) {
    // The corners turned by 90 degrees about (116, 108): the left and top edges at half pixels
    // become a right edge at 124.5 and a top edge at 91.5.
    TSoftwareScene scene;
    auto texture = CoordinateTexture(scene.Device, 32, 16);
    scene.Device.SetTexture(texture.get());
    scene.Quad({{{124.5f, 91.5f, 0, 0}, {124.5f, 124.f, 1, 0}, {108.f, 124.f, 1, 1}, {108.f, 91.5f, 0, 1}}});
    const TCoverage c = Covered(scene);
    EXPECT_EQ(c.Left, 108);
    EXPECT_EQ(c.Right, 124);
    EXPECT_EQ(c.Top, 92);
    EXPECT_EQ(c.Bottom, 123);
    // The 16-texel side spans 16.5 pixels and covers 17 columns; the 32-texel side covers 32 rows.
    EXPECT_EQ(c.Count, 17 * 32);
    // The texture's x runs down the screen and its y from right to left.
    EXPECT_EQ(scene.At(124, 92), TexelName(0, 0));
    EXPECT_EQ(scene.At(124, 123), TexelName(31, 0));
    EXPECT_EQ(scene.At(109, 92), TexelName(0, 15));
    EXPECT_EQ(scene.At(116, 108), TexelName(16, 8));
}

TEST(SoftwareRasterizer, TileScaledTwiceAboutItsTopLeft) {
    TSoftwareScene scene;
    auto texture = CoordinateTexture(scene.Device, 32, 16);
    scene.Device.SetTexture(texture.get());
    // A rectangle 65 x 33 pixels for the 32 x 16 texture, about twice its size.
    scene.Rect(99.f, 99.f, 164.f, 132.f);
    const TCoverage c = Covered(scene);
    EXPECT_EQ(c.Left, 99);
    EXPECT_EQ(c.Right, 163);
    EXPECT_EQ(c.Top, 99);
    EXPECT_EQ(c.Bottom, 131);
    EXPECT_EQ(scene.At(99, 99), TexelName(0, 0));
    EXPECT_EQ(scene.At(163, 131), TexelName(31, 15));
    EXPECT_EQ(scene.At(130, 115), TexelName(15, 7));  // u = 31.5 / 65 x 32, v = 16.5 / 33 x 16
    // One pixel right and down of the previous check, the sample crosses into texel row 8 but
    // stays in column 15.
    EXPECT_EQ(scene.At(131, 116), TexelName(15, 8));
}

TEST(SoftwareRasterizer, SharedEdgesAreDrawnOnce) {
    // Added ones count the draws of every pixel: two rotated quads side by side (each split into
    // two triangles along its diagonal) and the one quad that spans both must give the same set of
    // pixels, each drawn exactly once.
    auto rotated = [](TSoftwareScene& scene, double x0, double x1) {
        // 0.5236 radians is about 30 degrees; p rotates each point about (300, 300).
        const double a = 0.5236, c = std::cos(a), s = std::sin(a);
        auto p = [&](double x, double y) {
            return std::array<float, 4>{static_cast<float>(300 + c * (x - 300) - s * (y - 300)),
                                        static_cast<float>(300 + s * (x - 300) + c * (y - 300)), 0, 0};
        };
        // No texture is set, so the diffuse is the source. Under One plus One, each draw adds 1 to
        // every channel.
        scene.Quad({{p(x0, 250.3), p(x1, 250.3), p(x1, 341.7), p(x0, 341.7)}}, 0x01010101u);
    };
    TSoftwareScene halves, whole;
    for (TSoftwareScene* s : {&halves, &whole}) {
        s->Device.SetSourceBlend(TBlendFactor::One);
        s->Device.SetDestBlend(TBlendFactor::One);
    }
    rotated(halves, 230.2, 281.9);
    // The two halves share the edge at x = 281.9 before rotation.
    rotated(halves, 281.9, 377.3);
    rotated(whole, 230.2, 377.3);
    (void)halves.Device.ReadBackBuffer(halves.Pixels);
    (void)whole.Device.ReadBackBuffer(whole.Pixels);
    int drawn = 0;
    for (size_t i = 0; i < halves.Pixels.size(); ++i) {
        // A word above 0x01010101 means some pair of triangles both drew that pixel.
        ASSERT_LE(halves.Pixels[i], 0x01010101u) << "pixel drawn twice at " << i % 800 << "," << i / 800;
        // A difference from the single quad means a pixel that neither half drew.
        ASSERT_EQ(halves.Pixels[i], whole.Pixels[i]) << "gap at " << i % 800 << "," << i / 800;
        drawn += halves.Pixels[i] != 0;
    }
    // This keeps a scene that drew almost nothing from passing.
    EXPECT_GT(drawn, 100 * 80);
}

TEST(SoftwareRasterizer, QuadsOffTheBufferAreClipped) {
    TSoftwareScene scene;
    // The rectangle runs past the left and bottom of the 800 x 600 buffer; only columns 0 to 9 and
    // rows 590 to 599 remain.
    scene.Rect(-50.5f, 590.f, 10.f, 900.f, 0xFFFFFFFFu);
    const TCoverage c = Covered(scene);
    EXPECT_EQ(c.Left, 0);
    EXPECT_EQ(c.Right, 9);
    EXPECT_EQ(c.Top, 590);
    EXPECT_EQ(c.Bottom, 599);
    // Corners at plus or minus 1e20 must still yield a quad that covers all 480000 pixels.
    scene.Quad({{{-1e20f, -1e20f, 0, 0}, {1e20f, -1e20f, 0, 0}, {0, 1e20f, 0, 0}, {-1e20f, 1e20f, 0, 0}}});
    EXPECT_EQ(Covered(scene).Count, 800 * 600);
}

TEST(SoftwareRasterizer, GouraudColoursRunBetweenTheCorners) {
    TSoftwareScene scene;
    TVertex v[4];
    const float xs[4] = {-0.5f, 255.5f, 255.5f, -0.5f}, ys[4] = {-0.5f, -0.5f, 9.5f, 9.5f};
    // Red runs from 0 on the left corners to 0xFF on the right, across 256 pixels.
    const uint32_t colors[4] = {0xFF000000u, 0xFFFF0000u, 0xFFFF0000u, 0xFF000000u};
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].Diffuse = colors[i];
    }
    scene.Device.DrawTriangleFan(v, 4);
    EXPECT_EQ(scene.At(0, 0), 0xFF000000u);
    EXPECT_EQ(scene.At(255, 5), 0xFFFF0000u);
    // Halfway along, red is 0x80.
    EXPECT_EQ(scene.At(128, 5), 0xFF800000u);
}

TEST(SoftwareRasterizer, BilinearFilteringMixesNeighbouringTexels) {
    TSoftwareScene scene;
    const uint32_t texels[2] = {0xFF000000u, 0xFFFFFFFFu};
    // The pitch is 8 bytes for two 32-bit texels.
    auto texture = scene.Device.CreateTexture(2, 1, TTextureFormat::A8R8G8B8, texels, 8);
    scene.Device.SetTexture(texture.get());
    // Filtering is switched on here.
    scene.Device.SetFiltering(true);
    // 0 .. 1 across 4 pixels: centres at u = 0.125 .. 0.875, i.e. texel positions 0.25 .. 1.75.
    scene.Quad({{{-0.5f, -0.5f, 0, 0}, {3.5f, -0.5f, 1, 0}, {3.5f, 0.5f, 1, 1}, {-0.5f, 0.5f, 0, 1}}});
    // Coordinates are clamped: the left pixel mixes texel 0 with itself.
    EXPECT_EQ(scene.At(0, 0), 0xFF000000u);
    // Texel position 0.75 is 0.25 of the way from texel 0's centre to texel 1's: 0.25 x 255 =
    // 63.75 gives 0x40.
    EXPECT_EQ(scene.At(1, 0), 0xFF404040u);
    // Position 1.25 weights white by 0.75: 191.25 gives 0xBF.
    EXPECT_EQ(scene.At(2, 0), 0xFFBFBFBFu);
    // Position 1.75 clamps to texel 1, which mixes with itself.
    EXPECT_EQ(scene.At(3, 0), 0xFFFFFFFFu);
}

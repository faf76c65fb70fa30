/*
 * Checks how TVeltoRenderer builds its four-corner quad from the attached screen. Attaching resets
 * the corners, texture coordinates, colours and flags, and positions get half a pixel added to the
 * right and bottom edges. Mirror and flip permute the stored texture pairs, and rotation and
 * scaling turn the padded corners. The last test draws a textured quad through an initialized
 * screen and reads the pixels back, to check that the screen's view transform and colour are
 * applied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/VeltoRenderer/TVeltoRenderer.hpp"
#include "engine/VeltoScreen/ScreenFixture.hpp"

namespace {

using P = TVeltoRenderer::TPoint;

// Compares only the first four vertices, x and y within 1e-4, and tags each failure with its
// corner index, so float rounding from rotation does not fail a test.
void ExpectCorners(const TVeltoRenderer& r, const std::vector<P>& xy) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.Vertices()[i].x, xy[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(r.Vertices()[i].y, xy[i].y, 1e-4) << "corner " << i;
    }
}

}  // namespace

class Renderer : public ScreenFixture {
protected:
    void SetUp() override {
        MakeScreen().Initialize();
        R.AttachScreen(Screen.get());
    }
    TVeltoRenderer R;
};

TEST_F(Renderer, AttachingResetsTheQuad) {
    R.SetMirror(true);
    R.SetColors(1, 2, 3, 4);
    R.AttachScreen(Screen.get());
    // The default quad is 100 x 100 from the origin, with the right and bottom edges 0.5 further
    // out, as SetPositions does.
    ExpectCorners(R, {{0, 0}, {100.5f, 0}, {100.5f, 100.5f}, {0, 100.5f}});
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(R.Vertices()[i].u, uv[i][0]);
        EXPECT_EQ(R.Vertices()[i].v, uv[i][1]);
        EXPECT_EQ(R.Vertices()[i].Diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(R.Vertices()[i].z, 0.f);
        EXPECT_EQ(R.Vertices()[i].rhw, 1.f);
    }
    EXPECT_FALSE(R.Mirror());
    EXPECT_FALSE(R.Flip());
}

TEST_F(Renderer, AttachingAScreenWithoutDeviceChangesNothing) {
    R.SetColors(1, 2, 3, 4);
    Screen->Finalize();
    R.AttachScreen(Screen.get());
    EXPECT_EQ(R.Vertices()[0].Diffuse, 1u);
    R.DrawQuad();  // no device: nothing happens
}

TEST_F(Renderer, PositionsMoveTheRightAndBottomEdgesOutByHalfAPixel) {
    R.SetPositions({10, 20}, {30, 20}, {30, 40}, {10, 40});
    ExpectCorners(R, {{10, 20}, {30.5f, 20}, {30.5f, 40.5f}, {10, 40.5f}});
}

TEST_F(Renderer, MirrorAndFlipPermuteTheTextureCoordinates) {
    struct TCase {
        bool Mirror, Flip;
        int Order[4];
    };
    const P pairs[4] = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}};
    // Order[k] names the pair that lands on corner k. Mirror swaps left and right (0<->1, 2<->3),
    // flip swaps top and bottom (0<->3, 1<->2), and both give the half turn (0<->2, 1<->3).
    for (const TCase& c : {TCase{false, false, {0, 1, 2, 3}}, TCase{true, false, {1, 0, 3, 2}},
                           TCase{false, true, {3, 2, 1, 0}}, TCase{true, true, {2, 3, 0, 1}}}) {
        R.SetMirror(c.Mirror);
        R.SetFlip(c.Flip);
        R.SetTexCoords(pairs[0], pairs[1], pairs[2], pairs[3]);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(R.Vertices()[k].u, pairs[c.Order[k]].x) << c.Mirror << c.Flip << k;
            EXPECT_EQ(R.Vertices()[k].v, pairs[c.Order[k]].y) << c.Mirror << c.Flip << k;
        }
    }
}

TEST_F(Renderer, MirrorAppliesAtOnceButFlipWaitsForTheNextCoordinates) {
    R.SetTexCoords({0, 0}, {1, 0}, {1, 1}, {0, 1});
    // SetFlip alone leaves the vertices as they were, so corner 0 keeps v = 0 until the pairs are
    // applied again.
    R.SetFlip(true);
    EXPECT_EQ(R.Vertices()[0].v, 0.f);
    R.SetMirror(true);  // re-applies the stored pairs with both flags
    EXPECT_EQ(R.Vertices()[0].u, 1.f);
    EXPECT_EQ(R.Vertices()[0].v, 1.f);
}

TEST_F(Renderer, RotateAndRotateScaleTurnClockwiseOnScreen) {
    R.SetPositions({10, 0}, {20, 0}, {20, 10}, {10, 10});
    R.Rotate(0, 0, 90);
    // Rotation acts on the padded corners: (20.5, 0) turned 90 degrees about the origin becomes
    // (0, 20.5), since (x, y) goes to (-y, x) when y points down.
    ExpectCorners(R, {{0, 10}, {0, 20.5f}, {-10.5f, 20.5f}, {-10.5f, 10}});
    R.SetPositions({10, 0}, {20, 0}, {20, 10}, {10, 10});
    R.RotateScale(10, 0, 0, 2, 3);
    // About (10, 0) with no turn, the padded corner (20.5, 10.5) is (10.5, 10.5) from the centre.
    // Scaled by 2 and 3 that is (21, 31.5), so it lands at (31, 31.5).
    ExpectCorners(R, {{10, 0}, {31, 0}, {31, 31.5f}, {10, 31.5f}});
    R.SetPositions({10, 0}, {20, 0}, {20, 10}, {10, 10});
    R.RotateScale(10, 0, 90, 2, 1);  // scale first, then turn
    // (20.5, 10.5) scales to (21, 10.5) from the centre and turns to (-10.5, 21), giving (-0.5,
    // 21). Turning first would put corner 1 at (10, 10.5) instead.
    ExpectCorners(R, {{10, 0}, {10, 21}, {-0.5f, 21}, {-0.5f, 0}});
}

TEST_F(Renderer, DrawQuadGoesThroughTheScreensTransformAndColour) {
    TVeltoScreen& s = *Screen;
    s.SetCenterX(400);
    s.SetCenterY(300);
    s.SetRotation(180);
    std::vector<uint32_t> texels(32 * 16);
    for (int i = 0; i < 32 * 16; ++i)
        texels[i] = 0xFF000000u | static_cast<uint32_t>(i);
    auto texture = s.Device()->CreateTexture(32, 16, TTextureFormat::A8R8G8B8, texels.data(), 32 * 4);
    s.Clear(0, 0, 0, 0);
    s.BeginScene();
    s.SetBlendMode(1);  // added: the colour arrives unchanged on black
    R.SetTexture(texture.get());
    // The image list's corners of a 32 x 16 tile at (100, 100) before the renderer's half pixel.
    R.SetPositions({99.5f, 99.5f}, {131.5f, 99.5f}, {131.5f, 115.5f}, {99.5f, 115.5f});
    R.SetTexCoords({0, 0}, {1, 0}, {1, 1}, {0, 1});
    R.DrawQuad();
    s.EndScene();
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(s.Device()->ReadBackBuffer(pixels));
    // Half a turn about (400, 300): the corners land at 668 .. 700.5 x 484 .. 500.5, upside down,
    // each texel times 254 / 255.
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * 800 + x]; };
    EXPECT_EQ(at(700, 500), 0xFE000000u);            // texel 0
    EXPECT_EQ(at(669, 485), 0xFE000000u | 0x01FEu);  // texel 511 = 0x1FF: 0xFF -> 0xFE
    // The column and row just outside each side stay black, so nothing is drawn beyond the rotated
    // edges.
    for (int y = 484; y <= 500; ++y) {
        EXPECT_EQ(at(667, y), 0u);
        EXPECT_EQ(at(701, y), 0u);
    }
    for (int x = 668; x <= 700; ++x) {
        EXPECT_EQ(at(x, 483), 0u);
        EXPECT_EQ(at(x, 501), 0u);
    }
}

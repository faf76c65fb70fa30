/*
 * These tests cover the software device's blending, the modulation of texture by diffuse, scene
 * bracketing, Reset, the limits on texture creation, picture textures and the headless graphics
 * factory. Each test builds its own device or TSoftwareScene, sets render state, draws a tiny
 * rectangle and reads the back buffer. The blend expectations come from Fraction, which works each
 * factor out from its definition, rounds the two products separately and caps their sum at 255.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/software/PixelMath.hpp"
#include "platform/software/SoftwareScene.hpp"
#include "platform/software/THeadlessGraphics.hpp"
#include "platform/software/TSoftwareTexture.hpp"

namespace {

// The ten factors that the first test combines in pairs, 100 pairs in all.
constexpr TBlendFactor kFactors[] = {
    TBlendFactor::Zero,      TBlendFactor::One,          TBlendFactor::SrcColor,  TBlendFactor::InvSrcColor,
    TBlendFactor::SrcAlpha,  TBlendFactor::InvSrcAlpha,  TBlendFactor::DestAlpha, TBlendFactor::InvDestAlpha,
    TBlendFactor::DestColor, TBlendFactor::InvDestColor,
};

// The factor of channel c (0 = alpha .. 3 = blue) as a fraction, written from the blend definitions.
double Fraction(TBlendFactor f, const int* src, const int* dst, int c) {
    // Channels are indexed alpha first, so the alpha factors read index 0 whatever channel c is
    // being blended.
    switch (f) {
        case TBlendFactor::Zero:
            return 0;
        case TBlendFactor::One:
            return 1;
        case TBlendFactor::SrcColor:
            return src[c] / 255.0;
        case TBlendFactor::InvSrcColor:
            return 1 - src[c] / 255.0;
        case TBlendFactor::SrcAlpha:
            return src[0] / 255.0;
        case TBlendFactor::InvSrcAlpha:
            return 1 - src[0] / 255.0;
        case TBlendFactor::DestAlpha:
            return dst[0] / 255.0;
        case TBlendFactor::InvDestAlpha:
            return 1 - dst[0] / 255.0;
        case TBlendFactor::DestColor:
            return dst[c] / 255.0;
        case TBlendFactor::InvDestColor:
            return 1 - dst[c] / 255.0;
    }
    // Reached only when f holds a value outside the listed cases.
    return 0;
}

}  // namespace

TEST(SoftwareDevice, EveryBlendFactorPairOnKnownColours) {
    // src and dst are srcWord and dstWord split into bytes, alpha first, so the expectation can
    // work on ints while the device gets the words.
    const int src[4] = {0x80, 0xFF, 0x40, 0x20}, dst[4] = {0x60, 0x10, 0xC0, 0x80};
    const uint32_t srcWord = 0x80FF4020u, dstWord = 0x6010C080u;
    for (TBlendFactor sf : kFactors) {
        for (TBlendFactor df : kFactors) {
            TSoftwareScene scene;
            scene.Device.Clear(dstWord);
            scene.Device.SetSourceBlend(sf);
            scene.Device.SetDestBlend(df);
            // A rectangle meant to cover only pixel (10, 10); pixel (12, 12) lies outside it and
            // must keep dstWord.
            scene.Rect(9.5f, 9.5f, 11.f, 11.f, srcWord);
            uint32_t expected = 0;
            for (int c = 0; c < 4; ++c) {
                // Worked case, SrcAlpha with InvSrcAlpha on green (c = 2): 64 x 128/255 = 32.1
                // rounds to 32, 192 x 127/255 = 95.6 rounds to 96, and the sum is 0x80.
                const double s = std::round(src[c] * Fraction(sf, src, dst, c));
                const double d = std::round(dst[c] * Fraction(df, src, dst, c));
                // std::min saturates the sum, as in One with One on red: 0xFF + 0x10 = 271 gives
                // 255. The shift 24 - 8c puts alpha in the top byte.
                expected |= static_cast<uint32_t>(std::min(s + d, 255.0)) << (24 - 8 * c);
            }
            // ASSERT stops at the first mismatching pair and prints the two factor numbers.
            ASSERT_EQ(scene.At(10, 10), expected) << int(sf) << " " << int(df);
            EXPECT_EQ(scene.At(12, 12), dstWord);
        }
    }
}

TEST(SoftwareDevice, TextureTimesDiffuseRoundsToNearest) {
    // 255 is the identity, 0 annihilates, 0x80 x 0x80 = 64.25 -> 64, 0x80 x 0xFE = 127.5 - 0.002 -> 127.
    EXPECT_EQ(pixel::Modulate(0xFF80FF00u, 0xFFFFFFFFu), 0xFF80FF00u);
    EXPECT_EQ(pixel::Modulate(0x80808080u, 0xFF8000FEu), 0x8040007Fu);
    TSoftwareScene scene;
    scene.Device.SetSourceBlend(TBlendFactor::One);
    scene.Device.SetDestBlend(TBlendFactor::Zero);
    // Worked result under diffuse 0xFE: FF and FF become FE, 0x80 x 0xFE/255 = 127.5 gives 7F, and
    // 0x40 x 0xFE/255 = 63.75 gives 40.
    const uint32_t texel = 0xFFFF8040u;
    auto texture = scene.Device.CreateTexture(1, 1, TTextureFormat::A8R8G8B8, &texel, 4);
    scene.Device.SetTexture(texture.get());
    // The rectangle from -0.5 to 0.5 covers pixel (0, 0). With One over Zero, the pixel holds
    // exactly the modulated colour.
    scene.Rect(-0.5f, -0.5f, 0.5f, 0.5f, 0xFEFEFEFEu);
    EXPECT_EQ(scene.At(0, 0), 0xFEFE7F40u);
    // With no texture set, the diffuse is written as it is, alpha included.
    scene.Device.SetTexture(nullptr);
    scene.Rect(0.5f, -0.5f, 1.5f, 0.5f, 0x12345678u);
    EXPECT_EQ(scene.At(1, 0), 0x12345678u);
}

TEST(SoftwareDevice, BlendProductsUseTheEightBitShortcutButModulationRoundsToNearest) {
    // 229 x 152 / 255 = 136.502: the blend's shortcut gives 136, texture x diffuse 137.
    TSoftwareScene scene;
    // Alpha 0x98 = 152 scales blue 0xE5 = 229 through SrcAlpha, and Zero drops what lay beneath.
    scene.Device.SetSourceBlend(TBlendFactor::SrcAlpha);
    scene.Device.SetDestBlend(TBlendFactor::Zero);
    scene.Rect(-0.5f, -0.5f, 0.5f, 0.5f, 0x98E5E5E5u);
    EXPECT_EQ(scene.At(0, 0) & 0xFFu, 136u);
    // The same product through Modulate rounds to nearest.
    EXPECT_EQ(pixel::Modulate(0xFFE5E5E5u, 0xFF989898u) & 0xFFu, 137u);
}

TEST(SoftwareDevice, DrawsOnlyInsideAScene) {
    TSoftwareDevice device{TPresentParams{}};
    device.Clear(0xFF102030u);
    // The vertices keep their default u, v and Diffuse, which the last check expects to draw as
    // white.
    TVertex v[4];
    const float xs[4] = {-0.5f, 9.5f, 9.5f, -0.5f}, ys[4] = {-0.5f, -0.5f, 9.5f, 9.5f};
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
    }
    // Before BeginScene the draw must leave the cleared colour.
    device.DrawTriangleFan(v, 4);
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(device.ReadBackBuffer(pixels));
    EXPECT_EQ(pixels[0], 0xFF102030u);
    EXPECT_TRUE(device.BeginScene());
    // A second BeginScene inside an open scene returns false.
    EXPECT_FALSE(device.BeginScene());
    device.DrawTriangleFan(v, 4);
    device.EndScene();
    ASSERT_TRUE(device.ReadBackBuffer(pixels));
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
}

TEST(SoftwareDevice, ResetResizesTheBackBufferAndKeepsTextures) {
    TSoftwareDevice device{TPresentParams{}};
    const uint32_t texel = 0xFFABCDEFu;
    auto texture = device.CreateTexture(1, 1, TTextureFormat::A8R8G8B8, &texel, 4);
    TPresentParams params;
    params.Width = 1024;
    params.Height = 768;
    params.Windowed = false;
    // Reset is given new dimensions and fullscreen mode, and must succeed.
    ASSERT_TRUE(device.Reset(params));
    EXPECT_EQ(device.BackBufferWidth(), 1024);
    EXPECT_EQ(device.BackBufferHeight(), 768);
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(device.ReadBackBuffer(pixels));
    EXPECT_EQ(pixels.size(), 1024u * 768u);
    // The texture made before Reset still holds its texel afterwards.
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(texture->Texels()), 0xFFABCDEFu);
}

TEST(SoftwareDevice, TexturesOutOfRangeAreRefused) {
    TSoftwareDevice device{TPresentParams{}};
    const uint32_t texel = 0;
    // The refused cases are zero width, null texel data, and a width one past kMaxTextureSize.
    EXPECT_EQ(device.CreateTexture(0, 1, TTextureFormat::A8R8G8B8, &texel, 4), nullptr);
    EXPECT_EQ(device.CreateTexture(1, 1, TTextureFormat::A8R8G8B8, nullptr, 4), nullptr);
    EXPECT_EQ(
        device.CreateTexture(TSoftwareDevice::kMaxTextureSize + 1, 1, TTextureFormat::A8R8G8B8, &texel, 4),
        nullptr);
}

// A picture handed over as it is gives the texture of its power-of-two level laid out by hand: the
// same content, words and level, through the software device and through the interface's own
// lay-out that other devices fall back on.
TEST(SoftwareDevice, PictureTexturesEqualTheirLaidOutLevel) {
    TSoftwareDevice device{TPresentParams{}};
    // 5 x 3 with a clear last column and row, so the content is 4 x 2.
    std::vector<uint32_t> picture(15, 0u);
    // This fills the 4 x 2 block with alpha 0x80 and a low byte of y*16 + x + 1, which is never 0,
    // while column 4 and row 2 stay 0.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture[static_cast<size_t>(y * 5 + x)] = 0x80000000u | static_cast<uint32_t>(y * 16 + x + 1);
    // The level is 8 x 4. Each 5-word picture row, including the clear row 2, is copied to an
    // 8-word stride.
    std::vector<uint32_t> level(8 * 4, 0u);
    for (int y = 0; y < 3; ++y)
        std::copy_n(picture.begin() + y * 5, 5, level.begin() + y * 8);
    const auto laidOut = std::static_pointer_cast<TSoftwareTexture>(
        device.CreateTexture(8, 4, TTextureFormat::A8R8G8B8, level.data(), 8 * 4));
    const auto direct =
        std::static_pointer_cast<TSoftwareTexture>(device.CreatePictureTexture(8, 4, picture.data(), 5, 3));
    // The qualified call skips virtual dispatch and runs the base interface's own
    // CreatePictureTexture.
    const auto fallback = std::static_pointer_cast<TSoftwareTexture>(
        device.IRenderDevice::CreatePictureTexture(8, 4, picture.data(), 5, 3));
    for (const auto& texture : {direct, fallback}) {
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), 8);
        EXPECT_EQ(texture->Height(), 4);
        EXPECT_EQ(texture->ContentWidth(), laidOut->ContentWidth());
        EXPECT_EQ(texture->ContentHeight(), laidOut->ContentHeight());
        // FullArgb returns the whole level, margin of zeros included, not just the content.
        EXPECT_EQ(texture->FullArgb(), level);
        EXPECT_EQ(std::memcmp(texture->Texels(), laidOut->Texels(), level.size() * 4), 0);
    }
    // The content trims to the nonzero texels, 4 x 2, rather than the 5 x 3 picture.
    EXPECT_EQ(laidOut->ContentWidth(), 4);
    EXPECT_EQ(laidOut->ContentHeight(), 2);
    // A picture larger than its level, or beyond the device's limit, is refused.
    EXPECT_EQ(device.CreatePictureTexture(4, 4, picture.data(), 5, 3), nullptr);
    EXPECT_EQ(device.CreatePictureTexture(TSoftwareDevice::kMaxTextureSize * 2, 4, picture.data(), 5, 3),
              nullptr);
    // A null picture is refused.
    EXPECT_EQ(device.CreatePictureTexture(8, 4, nullptr, 5, 3), nullptr);
}

TEST(HeadlessGraphics, MakesSoftwareAndReferenceDevicesButNoHardware) {
    THeadlessGraphics graphics;
    // Only hardware devices come back null. Beep calls are counted, not sounded.
    EXPECT_EQ(graphics.CreateDevice(TDeviceType::Hardware, nullptr, TPresentParams{}), nullptr);
    EXPECT_NE(graphics.CreateDevice(TDeviceType::Software, nullptr, TPresentParams{}), nullptr);
    EXPECT_NE(graphics.CreateDevice(TDeviceType::Reference, nullptr, TPresentParams{}), nullptr);
    graphics.Beep();
    graphics.Beep();
    EXPECT_EQ(graphics.BeepCount(), 2);
}

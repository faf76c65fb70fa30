#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/software/PixelMath.hpp"
#include "platform/software/SimdSpan.hpp"
#include "platform/software/TSoftwareRasterizer.hpp"
#include "platform/software/TSoftwareTexture.hpp"

// Pictures smaller than their textures, drawn across the picture's right and bottom edges and past
// the texture's: every level of loops must give, pixel for pixel, the blend of each pixel's texel
// (0 beyond the picture, the edge texel past the texture) with what lay there.
namespace {

constexpr int kWidth = 72, kHeight = 56;

// What lies under the draws; its complement tells covered pixels from the others.
uint32_t Pattern(int x, int y) {
    return 0x80000000u ^ (static_cast<uint32_t>(x) * 0x01030507u) ^ (static_cast<uint32_t>(y) * 0x0B0D1113u);
}

std::vector<uint32_t> PatternFrame(bool inverted) {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y) * kWidth + x] = inverted ? ~Pattern(x, y) : Pattern(x, y);
    }
    return pixels;
}

// A w x h texture whose picture of pictureW x pictureH has no word 0: columns 2 to 5 are clear
// (alpha 0 and 1, which a diffuse alpha of 64 also clears), the others opaque, half-clear or barely
// visible (alpha 2).
std::shared_ptr<TSoftwareTexture> Texture(int w, int h, int pictureW, int pictureH) {
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < pictureH; ++y) {
        for (int x = 0; x < pictureW; ++x) {
            const uint32_t alpha = (x >= 2 && x <= 5)     ? (x + y) % 2
                                   : (x + 2 * y) % 3 == 0 ? 0xFF
                                   : (x + y) % 2          ? 0x80
                                                          : 2;
            texels[static_cast<size_t>(y) * w + x] =
                (alpha << 24) | ((0x3A5C7Eu * static_cast<uint32_t>(x + 7 * y + 1)) & 0xFFFFFF) | 0x010101u;
        }
    }
    return TSoftwareTexture::Create(w, h, TTextureFormat::A8R8G8B8, texels.data(), w * 4);
}

struct TQuad {
    const char* Name;
    float X[4], Y[4], U[4], V[4];
};

// Corners at pixel edges (x.5) where the quad is a tile; texel coordinates run past the texture at
// both ends.
const TQuad kQuads[] = {
    {"tile at scale 1", {3.5f, 19.5f, 19.5f, 3.5f}, {2.5f, 2.5f, 10.5f, 10.5f}, {0, 1, 1, 0}, {0, 0, 1, 1}},
    {"stretched",
     {1.5f, 70.5f, 70.5f, 1.5f},
     {1.5f, 1.5f, 54.5f, 54.5f},
     {-0.1f, 1.2f, 1.2f, -0.1f},
     {-0.1f, -0.1f, 1.2f, 1.2f}},
    {"mirrored",
     {1.5f, 70.5f, 70.5f, 1.5f},
     {1.5f, 1.5f, 54.5f, 54.5f},
     {1.2f, -0.1f, -0.1f, 1.2f},
     {-0.1f, -0.1f, 1.2f, 1.2f}},
    {"mirrored and flipped",
     {1.5f, 70.5f, 70.5f, 1.5f},
     {1.5f, 1.5f, 54.5f, 54.5f},
     {1.3f, -0.2f, -0.2f, 1.3f},
     {1.3f, 1.3f, -0.2f, -0.2f}},
    {"turned 30 degrees",
     {10.f, 66.f, 46.f, -10.f},
     {-8.f, 24.f, 59.f, 27.f},
     {-0.1f, 1.2f, 1.2f, -0.1f},
     {-0.1f, -0.1f, 1.2f, 1.2f}},
    {"turned 100 degrees, mirrored",
     {66.f, 60.f, 2.f, 8.f},
     {-4.f, 60.f, 55.f, -9.f},
     {1.2f, -0.1f, -0.1f, 1.2f},
     {-0.1f, -0.1f, 1.2f, 1.2f}},
};

struct TBlend {
    const char* Name;
    TBlendFactor Source, Dest;
};

const TBlend kBlends[] = {
    {"replace", TBlendFactor::One, TBlendFactor::Zero},
    {"alpha", TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha},
    {"add", TBlendFactor::One, TBlendFactor::One},
    {"alpha add", TBlendFactor::SrcAlpha, TBlendFactor::One},
    {"multiply", TBlendFactor::DestColor, TBlendFactor::Zero},
};

// White, the screen colour 254, a colour of half alpha, alpha 64 (which clears alpha 1), alpha 0.
const uint32_t kDiffuses[] = {0xFFFFFFFFu, 0xFEFEFEFEu, 0x80FF8040u, 0x40FFFFFFu, 0x00FFFFFFu};

std::vector<uint32_t> Draw(const TQuad& quad, const TSoftwareTexture& texture, const TBlend& blend,
                           uint32_t diffuse, TSimdLevel level, bool inverted) {
    std::vector<uint32_t> pixels = PatternFrame(inverted);
    TSoftwareRasterizer rasterizer;
    rasterizer.SetTarget(pixels.data(), kWidth, kHeight);
    rasterizer.SetSimdLevel(level);
    rasterizer.SetTexture(&texture);
    rasterizer.SetBlend(blend.Source, blend.Dest);
    TVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = quad.X[i];
        v[i].y = quad.Y[i];
        v[i].u = quad.U[i];
        v[i].v = quad.V[i];
        v[i].Diffuse = diffuse;
    }
    rasterizer.DrawFan(v, 4);
    return pixels;
}

}  // namespace

TEST(SoftwareRasterizerContent, EveryPixelIsItsTexelBlendedOnce) {
    struct TTextureCase {
        const char* Name;
        std::shared_ptr<TSoftwareTexture> Texture;
        bool PictureFillsTexture;
    };
    const TTextureCase textures[] = {
        {"11 x 5 picture in 16 x 8", Texture(16, 8, 11, 5), false},
        {"16 x 5 picture in 16 x 8", Texture(16, 8, 16, 5), false},
        {"11 x 8 picture in 16 x 8", Texture(16, 8, 11, 8), false},
        {"20 x 6 picture filling its texture", Texture(20, 6, 20, 6), true},
    };
    for (const TTextureCase& t : textures) {
        ASSERT_NE(t.Texture, nullptr);
        for (const TQuad& quad : kQuads) {
            // Replace under white writes each covered pixel's texel: both patterns then agree there.
            const TBlend replace = kBlends[0];
            const std::vector<uint32_t> texels =
                Draw(quad, *t.Texture, replace, 0xFFFFFFFFu, TSimdLevel::Plain, false);
            const std::vector<uint32_t> texelsOverInverse =
                Draw(quad, *t.Texture, replace, 0xFFFFFFFFu, TSimdLevel::Plain, true);
            int beyond = 0, inside = 0;
            for (size_t i = 0; i < texels.size(); ++i) {
                if (texels[i] == texelsOverInverse[i])
                    ++(texels[i] == 0 ? beyond : inside);
            }
            const std::string where = std::string(t.Name) + ", " + quad.Name;
            // A picture that does not fill its texture leaves texels of 0 around it, which the quads
            // reach; one that fills it is clamped to its own edge texels.
            EXPECT_EQ(beyond > 0, !t.PictureFillsTexture) << where;
            EXPECT_GT(inside, 40) << where;
            for (const TBlend& blend : kBlends) {
                for (uint32_t diffuse : kDiffuses) {
                    for (TSimdLevel level : SimdLevelsHere()) {
                        const std::vector<uint32_t> pixels =
                            Draw(quad, *t.Texture, blend, diffuse, level, false);
                        int wrong = 0;
                        std::string first;
                        for (int y = 0; y < kHeight; ++y) {
                            for (int x = 0; x < kWidth; ++x) {
                                const size_t i = static_cast<size_t>(y) * kWidth + x;
                                const bool covered = texels[i] == texelsOverInverse[i];
                                const uint32_t expected =
                                    covered ? pixel::Blend(blend.Source, blend.Dest,
                                                           pixel::Modulate(texels[i], diffuse), Pattern(x, y))
                                            : Pattern(x, y);
                                if (pixels[i] != expected && wrong++ == 0)
                                    first = std::to_string(x) + "," + std::to_string(y);
                            }
                        }
                        EXPECT_EQ(wrong, 0)
                            << where << ", " << blend.Name << ", diffuse " << std::hex << diffuse << ", "
                            << SimdLevelName(level) << " loops: first at " << first;
                    }
                }
            }
        }
    }
}

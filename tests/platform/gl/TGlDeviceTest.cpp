#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoScreen/BlendModes.hpp"
#include "platform/common/TPacedRenderDevice.hpp"
#include "platform/common/WindowPictures.hpp"
#include "platform/gl/TDesktopGraphics.hpp"
#include "platform/gl/TGlDevice.hpp"
#include "platform/software/TSoftwareDevice.hpp"

// The OpenGL device must give the software device's frames pixel for pixel. These tests need a
// display (run them under xvfb-run) and skip without one.
namespace {

std::shared_ptr<ITexture> PatternTexture(IRenderDevice& device, int w, int h, bool alpha) {
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t a = alpha ? static_cast<uint32_t>((x * 255) / (w - 1)) : 255u;
            texels[static_cast<size_t>(y) * w + x] =
                (a << 24) | ((x * 37u & 0xFF) << 16) | ((y * 53u & 0xFF) << 8) | ((x ^ y) * 11u & 0xFF);
        }
    }
    return device.CreateTexture(w, h, TTextureFormat::A8R8G8B8, texels.data(), w * 4);
}

// A quad with corners (x, y) .. (x + w, y + h) before a turn of angle degrees about its centre, with
// the engine's half-pixel corners and the whole texture on it.
void Quad(IRenderDevice& d, float x, float y, float w, float h, uint32_t diffuse, double angle = 0,
          bool mirror = false) {
    const float xs[4] = {x - 0.5f, x + w, x + w, x - 0.5f}, ys[4] = {y - 0.5f, y - 0.5f, y + h, y + h};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    const double a = angle * M_PI / 180, cx = x + w / 2, cy = y + h / 2;
    TVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = static_cast<float>(cx + std::cos(a) * (xs[i] - cx) - std::sin(a) * (ys[i] - cy));
        v[i].y = static_cast<float>(cy + std::sin(a) * (xs[i] - cx) + std::cos(a) * (ys[i] - cy));
        v[i].u = mirror ? 1 - us[i] : us[i];
        v[i].v = vs[i];
        v[i].Diffuse = diffuse;
    }
    d.DrawTriangleFan(v, 4);
}

// A glyph or image-list tile as the engine's renderer hands it over: corner (x, y) as given, the
// right and bottom corners half a pixel further, texture rectangle (left, top) .. (right, bottom).
void GlyphQuad(IRenderDevice& d, float x, float y, float w, float h, float left, float top, float right,
               float bottom) {
    const float xs[4] = {x, x + w + 0.5f, x + w + 0.5f, x}, ys[4] = {y, y, y + h + 0.5f, y + h + 0.5f};
    const float us[4] = {left, right, right, left}, vs[4] = {top, top, bottom, bottom};
    TVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].u = us[i];
        v[i].v = vs[i];
        v[i].Diffuse = 0xFFFFFFFFu;
    }
    d.DrawTriangleFan(v, 4);
}

void Blend(IRenderDevice& d, TBlendFactor source, TBlendFactor dest) {
    d.SetSourceBlend(source);
    d.SetDestBlend(dest);
}

using TScene = std::function<void(IRenderDevice&)>;

}  // namespace

class GlDevice : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << SDL_GetError();
        m_window = SDL_CreateWindow("GlDevice", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!m_window)
            GTEST_SKIP() << SDL_GetError();
        m_gl = TGlDevice::Create(m_window, TPresentParams{});
        if (!m_gl)
            GTEST_SKIP() << "no OpenGL context";
    }

    void TearDown() override {
        m_gl.reset();
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Runs the scene on both devices and compares the back buffers; at most maxDifferences pixels
    // may differ.
    void ExpectSameFrame(const TScene& scene, int maxDifferences = 0) {
        TSoftwareDevice software{TPresentParams{}};
        std::vector<uint32_t> expected, actual;
        for (IRenderDevice* d :
             {static_cast<IRenderDevice*>(&software), static_cast<IRenderDevice*>(m_gl.get())}) {
            d->Clear(0);
            ASSERT_TRUE(d->BeginScene());
            scene(*d);
            d->EndScene();
        }
        ASSERT_TRUE(software.ReadBackBuffer(expected));
        ASSERT_TRUE(m_gl->ReadBackBuffer(actual));
        ASSERT_EQ(expected.size(), actual.size());
        int differences = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            if (expected[i] == actual[i])
                continue;
            ++differences;
            if (maxDifferences == 0 && differences <= 5) {
                ADD_FAILURE() << "pixel " << i % 800 << "," << i / 800 << ": software " << std::hex
                              << expected[i] << ", OpenGL " << actual[i];
            }
        }
        EXPECT_LE(differences, maxDifferences);
    }

    SDL_Window* m_window = nullptr;
    std::unique_ptr<TGlDevice> m_gl;
};

TEST_F(GlDevice, TilesAtScaleOneMatchTheSoftwareDevice) {
    ExpectSameFrame([](IRenderDevice& d) {
        d.Clear(0xFF203040u);
        auto texture = PatternTexture(d, 32, 16, false);
        d.SetTexture(texture.get());
        Quad(d, 100, 100, 32, 16, 0xFFFFFFFFu);
        Quad(d, 200, 100, 32, 16, 0xFEFEFEFEu, 0, true);
        Quad(d, 300, 100, 32, 16, 0xFF80C0FFu);
    });
}

TEST_F(GlDevice, AlphaBlendedSpritesMatchTheSoftwareDevice) {
    ExpectSameFrame([](IRenderDevice& d) {
        auto background = PatternTexture(d, 256, 256, false);
        auto sprite = PatternTexture(d, 64, 64, true);
        d.SetTexture(background.get());
        Quad(d, 0, 0, 800, 600, 0xFEFEFEFEu);
        d.SetTexture(sprite.get());
        for (int i = 0; i < 20; ++i)
            Quad(d, 13.f + i * 37, 7.f + i * 23, 64, 64, 0xFEFEFEFEu);
    });
}

TEST_F(GlDevice, EveryBlendModeMatchesTheSoftwareDevice) {
    using F = TBlendFactor;
    // The game's modes and one pair the game never uses, for the destination alpha.
    std::vector<TBlendPair> modes(kBlendModes.begin(), kBlendModes.end());
    modes.push_back({F::DestAlpha, F::InvDestAlpha});
    ExpectSameFrame([&](IRenderDevice& d) {
        auto sprite = PatternTexture(d, 64, 64, true);
        d.Clear(0x80406080u);
        for (int i = 0; i < 15; ++i) {
            const float x = 10.f + (i % 5) * 150, y = 10.f + (i / 5) * 150;
            Blend(d, F::One, F::Zero);
            d.SetTexture(nullptr);
            Quad(d, x, y, 100, 100, 0x90A05030u + static_cast<uint32_t>(i) * 0x01030507u);
            Blend(d, modes[i].Source, modes[i].Dest);
            d.SetTexture(sprite.get());
            Quad(d, x + 30, y + 30, 64, 64, 0xC0FFE0D0u);
        }
    });
}

// Bitmap-font glyphs keep their top-left corner as given, so their top and left edges lie exactly on
// pixel centres; the top-left rule takes those rows and columns in, the bottom and right ones out.
TEST_F(GlDevice, EdgesOnPixelCentresFollowTheTopLeftRule) {
    ExpectSameFrame([](IRenderDevice& d) {
        d.SetTexture(nullptr);
        const float corners[][4] = {{10, 10, 20, 20},
                                    {30, 10.5f, 41.5f, 22},
                                    {50, 50, 50.5f, 80},
                                    {99.99999f, 99.99999f, 110.00001f, 110.00001f}};
        for (const auto& c : corners) {
            TVertex v[4];
            const float xs[4] = {c[0], c[2], c[2], c[0]}, ys[4] = {c[1], c[1], c[3], c[3]};
            for (int i = 0; i < 4; ++i) {
                v[i].x = xs[i];
                v[i].y = ys[i];
                v[i].Diffuse = 0xFFFFFFFF;
            }
            d.DrawTriangleFan(v, 4);
        }
    });
}

// Bitmap-font glyphs as the font draws them: top-left corner exactly on a pixel centre, +0.5 on the
// right and bottom corners, the glyph's first texel row and column exactly at the top and left
// edges. Those pixels sample exactly on a texel border and must take the glyph's own texel, not its
// neighbour above or left (a different glyph or the sheet's transparent gap).
TEST_F(GlDevice, GlyphsTakeTheirFirstTexelRowAndColumnOnTexelBorders) {
    ExpectSameFrame([](IRenderDevice& d) {
        // A 16-bit sheet of 64 x 64: every texel row and column a different colour, odd rows clear.
        constexpr int kSide = 64;
        std::vector<uint16_t> sheet(kSide * kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                sheet[y * kSide + x] = static_cast<uint16_t>(((y % 2) ? 0x0000 : 0xF000) | (y % 16) << 8 |
                                                             (x % 16) << 4 | ((x + y) % 16));
        }
        auto texture = d.CreateTexture(kSide, kSide, TTextureFormat::A4R4G4B4, sheet.data(), kSide * 2);
        d.SetTexture(texture.get());
        // Cells (left, top, width, height, extra texel on the right and bottom): the sheet's
        // glyphs reach one texel further than their size, image-list tiles do not.
        const int cells[][5] = {{0, 0, 7, 9, 1},   {8, 10, 7, 9, 1},    {16, 22, 9, 11, 0},
                                {30, 33, 6, 8, 0}, {40, 44, 12, 15, 1}, {1, 1, 5, 5, 0}};
        int pen = 17;
        for (int row = 0; row < 6; ++row) {
            for (const auto& c : cells) {
                const float x = static_cast<float>(pen % 700),
                            y = static_cast<float>(20 + row * 37 + pen % 5);
                const float w = static_cast<float>(c[2]), h = static_cast<float>(c[3]);
                GlyphQuad(d, x, y, w, h, c[0] / float(kSide), c[1] / float(kSide),
                          (c[0] + c[2] + c[4]) / float(kSide), (c[1] + c[3] + c[4]) / float(kSide));
                pen += 113;
            }
        }
        // Wide image-list tiles: their pixels land as little as 1 / (2 x width + 1) texel short of
        // a border, which must not tip over it either.
        auto wide = PatternTexture(d, 1024, 8, false);
        d.SetTexture(wide.get());
        for (int i = 0; i < 4; ++i) {
            const float x = static_cast<float>(3 + i * 7), y = static_cast<float>(300 + i * 11);
            const float w = 1024 - 8.f * i;
            GlyphQuad(d, x, y, w, 8, 0, 0, w / 1024, 1);
        }
    });
}

TEST_F(GlDevice, RotatedAndScaledQuadsCoverTheSamePixels) {
    ExpectSameFrame([](IRenderDevice& d) {
        Blend(d, TBlendFactor::One, TBlendFactor::Zero);
        auto texture = PatternTexture(d, 32, 16, false);
        d.SetTexture(texture.get());
        Quad(d, 20, 300, 32, 16, 0xFFFFFFFFu, 90);
        Quad(d, 100.5f, 300.5f, 64, 32, 0xFFFFFFFFu);  // scaled twice, edges on pixel centres
        d.SetTexture(nullptr);
        Quad(d, 100, 100, 32, 16, 0xFFFFFFFFu, 90);
        Quad(d, 300, 200, 100, 50, 0xFF00FF00u, 30);
        Quad(d, 500, 300, 150, 90, 0xFF0000FFu, 200);
        Blend(d, TBlendFactor::One, TBlendFactor::One);
        Quad(d, 400, 400, 80, 80, 0x40404040u, 45);
        Quad(d, 480.f, 400, 80, 80, 0x40404040u, 45);
    });
}

TEST_F(GlDevice, FreelyTurnedTexturesPickTheSameTexelsAlmostEverywhere) {
    // GL interpolates texture coordinates in single precision: where a pixel's coordinate lies
    // within a rounding error of a texel border, the two devices may pick neighbouring texels.
    ExpectSameFrame(
        [](IRenderDevice& d) {
            Blend(d, TBlendFactor::One, TBlendFactor::Zero);
            auto texture = PatternTexture(d, 32, 16, false);
            d.SetTexture(texture.get());
            for (int i = 0; i < 12; ++i)
                Quad(d, 40.f + i * 60, 300, 45.3f, 17.7f, 0xFFFFFFFFu, 17 + i * 29);
        },
        12 * 45 * 18 / 100);
}

// The image list's pictures lie at the top left of power-of-two textures with a margin of 0 texels,
// which the software device does not keep; quads that reach into the margin must still show it.
TEST_F(GlDevice, PicturesWithAMarginOfClearTexelsMatchTheSoftwareDevice) {
    ExpectSameFrame([](IRenderDevice& d) {
        std::vector<uint32_t> texels(64 * 64, 0u);
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 40; ++x)
                texels[y * 64 + x] = 0xFF000000u | (x * 6u << 16) | (y * 5u << 8) | 0x40u;
        }
        auto texture = d.CreateTexture(64, 64, TTextureFormat::A8R8G8B8, texels.data(), 64 * 4);
        d.SetTexture(texture.get());
        d.Clear(0xFF204060u);
        Quad(d, 20, 20, 64, 64, 0xFEFEFEFEu);
        Quad(d, 120, 20, 128, 128, 0xFFFFFFFFu, 0, true);
        Quad(d, 300, 40, 100, 90, 0xC0FFFFFFu, 90);
        Blend(d, TBlendFactor::One, TBlendFactor::One);
        Quad(d, 450, 300, 200, 150, 0x80808080u, 180);
    });
}

TEST_F(GlDevice, ResetKeepsTexturesAndResizesTheBackBuffer) {
    const uint32_t texel = 0xFF123456u;
    auto texture = m_gl->CreateTexture(1, 1, TTextureFormat::A8R8G8B8, &texel, 4);
    TPresentParams params;
    params.Width = 640;
    params.Height = 480;
    ASSERT_TRUE(m_gl->Reset(params));
    EXPECT_EQ(m_gl->BackBufferWidth(), 640);
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(m_gl->ReadBackBuffer(pixels));
    EXPECT_EQ(pixels.size(), 640u * 480u);
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(texture->Texels()), 0xFF123456u);
    m_gl->Present();
}

// A message box can come in the middle of a frame: showing its picture in the window must leave the
// half-drawn back buffer, the bound texture, the blending and the projection as they were.
TEST_F(GlDevice, APictureShownInTheWindowMidFrameLeavesTheFrameAsItWas) {
    const std::vector<uint32_t> picture(800 * 600, 0xFF3366CCu);
    ExpectSameFrame([&](IRenderDevice& d) {
        d.Clear(0xFF203040u);
        auto texture = PatternTexture(d, 64, 64, true);
        d.SetTexture(texture.get());
        Blend(d, TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha);
        Quad(d, 100, 100, 64, 64, 0xFFFFFFFFu);
        if (&d == m_gl.get()) {
            EXPECT_TRUE(ShowWindowPicture(m_window, picture.data(), 800, 600));
        }
        Quad(d, 132, 120, 64, 64, 0xC0FFFFFFu, 90);
        Blend(d, TBlendFactor::One, TBlendFactor::One);
        Quad(d, 400, 300, 64, 64, 0x80808080u);
    });
    m_gl.reset();
    EXPECT_FALSE(ShowWindowPicture(m_window, picture.data(), 800, 600)) << "the device is gone";
}

namespace {

// Just enough of a window to hand the SDL window to the graphics.
class TTestWindow : public IWindow {
public:
    explicit TTestWindow(SDL_Window* window) : m_window(window) {}
    void* NativeHandle() const override { return m_window; }
    int ClientWidth() const override { return 800; }
    int ClientHeight() const override { return 600; }
    void SetCaption(const std::string&) override {}
    void ShowSystemCursor(bool) override {}
    void CursorPos(int& x, int& y) const override { x = y = 0; }
    void SetEvents(TWindowEvents) override {}

private:
    SDL_Window* m_window;
};

// The device that draws under a window's pacing; a window's device must be paced.
IRenderDevice* Drawing(const std::unique_ptr<IRenderDevice>& device) {
    auto* paced = dynamic_cast<TPacedRenderDevice*>(device.get());
    EXPECT_NE(paced, nullptr) << "a window's device draws only the frames its display shows";
    return paced ? &paced->Inner() : device.get();
}

}  // namespace

TEST_F(GlDevice, DesktopGraphicsMakesEveryKindOfDeviceForAWindow) {
    m_gl.reset();
    TTestWindow window(m_window);
    TDesktopGraphics graphics(TDeviceChoice::Make("opengl", true));
    EXPECT_EQ(graphics.CreateDevice(TDeviceType::Hardware, nullptr, TPresentParams{}), nullptr);
    // Without a window nobody watches the frames, and offscreen users read every one of them.
    auto offscreen = graphics.CreateDevice(TDeviceType::Software, nullptr, TPresentParams{});
    EXPECT_NE(dynamic_cast<TSoftwareDevice*>(offscreen.get()), nullptr);
    auto hardware = graphics.CreateDevice(TDeviceType::Hardware, &window, TPresentParams{});
    ASSERT_NE(dynamic_cast<TGlDevice*>(Drawing(hardware)), nullptr);
    hardware.reset();
    for (TDeviceType type : {TDeviceType::Software, TDeviceType::Reference}) {
        auto device = graphics.CreateDevice(type, &window, TPresentParams{});
        ASSERT_NE(dynamic_cast<TSoftwareDevice*>(Drawing(device)), nullptr);
        device->Clear(0xFF00FF00u);
        device->Present();
        TPresentParams fullScreen;
        fullScreen.Windowed = false;
        EXPECT_TRUE(device->Reset(fullScreen));
        EXPECT_TRUE(device->Reset(TPresentParams{}));
    }
}

// Left to itself, the window draws with OpenGL only on a graphics processor: on a software
// rasteriser (llvmpipe under Xvfb) it takes the software device, presented without OpenGL.
TEST_F(GlDevice, DesktopGraphicsTakesTheSoftwareDeviceOverASoftwareRasterizer) {
    const bool softwareGl = IsSoftwareRasterizer(m_gl->Renderer());
    m_gl.reset();
    TTestWindow window(m_window);
    TDesktopGraphics graphics(TDeviceChoice::Make(nullptr, true));
    ASSERT_TRUE(graphics.WantsOpenGlWindow());
    auto device = graphics.CreateDevice(TDeviceType::Hardware, &window, TPresentParams{});
    ASSERT_NE(device, nullptr);
    if (softwareGl) {
        EXPECT_NE(dynamic_cast<TSoftwareDevice*>(Drawing(device)), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<TGlDevice*>(Drawing(device)), nullptr);
    }
    device->Clear(0xFF00FF00u);
    device->Present();

    TDesktopGraphics forced(TDeviceChoice::Make("software", true));
    EXPECT_FALSE(forced.WantsOpenGlWindow());
    device = forced.CreateDevice(TDeviceType::Hardware, &window, TPresentParams{});
    EXPECT_NE(dynamic_cast<TSoftwareDevice*>(Drawing(device)), nullptr);
}

// The software device against the OpenGL device on the same frames, in processor time of all threads
// (our band threads and the GL driver's threads count alike), and the cost of one alpha-blended
// sprite pixel on the software device. Frames are drawn as the engine draws them: half-pixel
// corners, screen colour 254 on every vertex, blend mode 0.
//
//   sprites:  an 800 x 600 opaque picture plus 200 alpha-blended 64 x 64 sprites
//   turned:   the menu's title background, two 1218 x 599 pictures turned about their centres
//
// Usage: bench_render [seconds per measurement, default 2]. The OpenGL figures need a display (run
// under xvfb-run -a -s "-screen 0 1024x768x24" for Mesa's software GL); without one they print
// "unavailable". Run it on an otherwise quiet machine, or read the processor times, not the wall clock.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gl/TGlDevice.hpp"
#include "platform/software/TSoftwareDevice.hpp"

namespace {

constexpr uint32_t kWhiteUnderScreenColour = 0xFEFEFEFEu;

std::vector<uint32_t> Picture(int w, int h, int pictureW, int pictureH, bool alpha) {
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < pictureH; ++y) {
        for (int x = 0; x < pictureW; ++x) {
            // A round sprite with a soft edge, or an opaque gradient.
            const int dx = x - pictureW / 2, dy = y - pictureH / 2;
            const int d2 = dx * dx + dy * dy, r2 = (pictureW / 2) * (pictureW / 2);
            const uint32_t a = !alpha ? 255u : d2 >= r2 ? 0u : static_cast<uint32_t>(255 - 255 * d2 / r2);
            texels[static_cast<size_t>(y) * w + x] =
                (a << 24) | ((x * 255 / pictureW) << 16) | ((y * 255 / pictureH) << 8) | ((x + y) & 0xFF);
        }
    }
    return texels;
}

// One corner set as the image list makes it: left and top edges out by half a pixel, turned by
// angle degrees about the tile's centre.
void DrawTile(IRenderDevice& d, float x, float y, float w, float h, float uMax, float vMax,
              double angle = 0) {
    const float xs[4] = {x - 0.5f, x + w, x + w, x - 0.5f}, ys[4] = {y - 0.5f, y - 0.5f, y + h, y + h};
    const float us[4] = {0, uMax, uMax, 0}, vs[4] = {0, 0, vMax, vMax};
    const double a = angle * M_PI / 180, cx = x + w / 2, cy = y + h / 2;
    TVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = static_cast<float>(cx + std::cos(a) * (xs[i] - cx) - std::sin(a) * (ys[i] - cy));
        v[i].y = static_cast<float>(cy + std::sin(a) * (xs[i] - cx) + std::cos(a) * (ys[i] - cy));
        v[i].u = us[i];
        v[i].v = vs[i];
        v[i].Diffuse = kWhiteUnderScreenColour;
    }
    d.DrawTriangleFan(v, 4);
}

// The textures of the frames, made on the device that draws them.
struct TTextures {
    std::shared_ptr<ITexture> Background, Sprite, Layer;
    explicit TTextures(IRenderDevice& d) {
        const std::vector<uint32_t> background = Picture(1024, 1024, 800, 600, false);
        const std::vector<uint32_t> sprite = Picture(64, 64, 64, 64, true);
        const std::vector<uint32_t> layer = Picture(2048, 1024, 1218, 599, true);
        Background = d.CreateTexture(1024, 1024, TTextureFormat::A8R8G8B8, background.data(), 4096);
        Sprite = d.CreateTexture(64, 64, TTextureFormat::A8R8G8B8, sprite.data(), 256);
        Layer = d.CreateTexture(2048, 1024, TTextureFormat::A8R8G8B8, layer.data(), 8192);
    }
};

using TScene = std::function<void(IRenderDevice&, const TTextures&, int frame)>;

void SpritesFrame(IRenderDevice& d, const TTextures& t, int frame, int sprites, bool background) {
    if (background) {
        d.SetTexture(t.Background.get());
        DrawTile(d, 0, 0, 800, 600, 800.f / 1024, 600.f / 1024);
    }
    d.SetTexture(t.Sprite.get());
    unsigned seed = 12345u + static_cast<unsigned>(frame);
    for (int i = 0; i < sprites; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % 736);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % 536);
        DrawTile(d, x, y, 64, 64, 1, 1);
    }
}

void TurnedFrame(IRenderDevice& d, const TTextures& t, int frame) {
    d.SetTexture(t.Layer.get());
    DrawTile(d, -209, 0, 1218, 599, 1218.f / 2048, 599.f / 1024, 0.12 * frame);
    DrawTile(d, -209, 0, 1218, 599, 1218.f / 2048, 599.f / 1024, 0.24 * frame);
}

struct TFigures {
    bool Available = false;
    double WallMs = 0;  // per frame
    double CpuMs = 0;   // processor time of every thread of the process, per frame
};

// Runs frames for about `seconds` of wall-clock time.
TFigures Measure(IRenderDevice& d, const TScene& scene, double seconds) {
    const TTextures textures(d);
    d.SetSourceBlend(TBlendFactor::SrcAlpha);
    d.SetDestBlend(TBlendFactor::InvSrcAlpha);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    int frames = 0;
    double elapsed = 0;
    while (elapsed < seconds) {
        d.Clear(0);
        (void)d.BeginScene();
        scene(d, textures, frames);
        d.EndScene();
        d.Present();
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Wait for the last frame: a read-back cannot finish before the drawing has.
    std::vector<uint32_t> pixels;
    (void)d.ReadBackBuffer(pixels);
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return {true, elapsed * 1000.0 / frames, cpuSeconds * 1000.0 / frames};
}

TFigures MeasureSoftware(const TScene& scene, double seconds, TSimdLevel level, int bands) {
    TSoftwareDevice device{TPresentParams{}};
    device.SetSimdLevel(level);
    device.SetBands(bands);
    return Measure(device, scene, seconds);
}

void Row(const std::string& name, const TFigures& f) {
    if (!f.Available) {
        std::printf("  %-44s unavailable\n", name.c_str());
        return;
    }
    std::printf("  %-44s %8.2f ms processor  %8.2f ms wall\n", name.c_str(), f.CpuMs, f.WallMs);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    const TSimdLevel best = BestSimdLevel();
    std::unique_ptr<TGlDevice> gl = TGlDevice::CreateOffscreen(TPresentParams{});
    const std::string glName = gl ? "OpenGL device (" + gl->Renderer() + ")" : "OpenGL device";

    struct TFrameKind {
        const char* Title;
        TScene Scene;
    };
    const TFrameKind kinds[] = {
        {"sprites: 800 x 600 opaque picture + 200 alpha-blended 64 x 64 sprites",
         [](IRenderDevice& d, const TTextures& t, int frame) { SpritesFrame(d, t, frame, 200, true); }},
        {"turned: two 1218 x 599 title layers turned about their centres (the menu background)",
         [](IRenderDevice& d, const TTextures& t, int frame) { TurnedFrame(d, t, frame); }},
    };
    std::printf("per frame, processor time of all threads and wall clock (%d cores, best loops %s)\n",
                static_cast<int>(std::thread::hardware_concurrency()), SimdLevelName(best));
    for (const TFrameKind& kind : kinds) {
        std::printf("%s\n", kind.Title);
        const TFigures software = MeasureSoftware(kind.Scene, seconds, best, 0);
        Row("software device", software);
        // One band for each instruction set, best first.
        const std::vector<TSimdLevel> levels = SimdLevelsHere();
        for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
            Row(std::string("software device, one band, ") + SimdLevelName(*level) + " loops",
                MeasureSoftware(kind.Scene, seconds, *level, 1));
        }
        const TFigures opengl = gl ? Measure(*gl, kind.Scene, seconds) : TFigures{};
        Row(glName, opengl);
        if (opengl.Available) {
            std::printf(
                "  software device vs OpenGL: %.1fx less processor time (goal >= 3x), %.1fx less wall "
                "clock\n",
                opengl.CpuMs / software.CpuMs, opengl.WallMs / software.WallMs);
        }
    }

    // One sprite pixel: 2000 alpha-blended 64 x 64 sprites a frame over a cleared screen.
    constexpr int kSprites = 2000;
    const TScene sprites = [](IRenderDevice& d, const TTextures& t, int frame) {
        SpritesFrame(d, t, frame, kSprites, false);
    };
    const double pixels = kSprites * 64.0 * 64.0;
    const TFigures cost = MeasureSoftware(sprites, seconds, best, 0);
    const TFigures oneBand = MeasureSoftware(sprites, seconds, best, 1);
    const TFigures plain = MeasureSoftware(sprites, seconds, TSimdLevel::Plain, 1);
    std::printf("alpha-blended sprite pixel (64 x 64 sprites, screen colour 254), processor time:\n");
    std::printf(
        "  software device %.2f ns (goal <= 1.5 ns); one band %.2f ns; one band, plain loops %.2f ns\n",
        cost.CpuMs * 1e6 / pixels, oneBand.CpuMs * 1e6 / pixels, plain.CpuMs * 1e6 / pixels);
    return 0;
}

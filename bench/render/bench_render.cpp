// Frames per second of a typical game frame on the software and the OpenGL device: a full-screen
// 800 x 600 opaque picture plus 200 alpha-blended 64 x 64 sprites, drawn as the engine draws them
// (half-pixel corners, screen colour 254, blend mode 0).
//
// Usage: bench_render [seconds per device, default 3]. The OpenGL figure needs a display (run under
// xvfb-run -a -s "-screen 0 1024x768x24" for Mesa's software GL); without one it prints
// "unavailable".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/gl/TGlDevice.hpp"
#include "platform/software/TSoftwareDevice.hpp"

namespace {

constexpr int kSprites = 200;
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

// One corner set as the image list makes it: left and top edges out by half a pixel.
void DrawTile(IRenderDevice& d, float x, float y, float w, float h, float uMax, float vMax) {
    const float xs[4] = {x - 0.5f, x + w, x + w, x - 0.5f}, ys[4] = {y - 0.5f, y - 0.5f, y + h, y + h};
    const float us[4] = {0, uMax, uMax, 0}, vs[4] = {0, 0, vMax, vMax};
    TVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].u = us[i];
        v[i].v = vs[i];
        v[i].Diffuse = kWhiteUnderScreenColour;
    }
    d.DrawTriangleFan(v, 4);
}

struct TFigures {
    double FramesPerSecond = 0;
    // Processor time of the whole process (every thread) per frame: on a loaded machine wall-clock
    // frames per second understate the device, this does not.
    double CpuMsPerFrame = 0;
};

// Runs frames for about `seconds` of wall-clock time.
TFigures Measure(IRenderDevice& d, double seconds) {
    const std::vector<uint32_t> background = Picture(1024, 1024, 800, 600, false);
    const std::vector<uint32_t> sprite = Picture(64, 64, 64, 64, true);
    auto backgroundTexture = d.CreateTexture(1024, 1024, TTextureFormat::A8R8G8B8, background.data(), 4096);
    auto spriteTexture = d.CreateTexture(64, 64, TTextureFormat::A8R8G8B8, sprite.data(), 256);
    d.SetSourceBlend(TBlendFactor::SrcAlpha);
    d.SetDestBlend(TBlendFactor::InvSrcAlpha);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    int frames = 0;
    double elapsed = 0;
    unsigned seed = 12345;
    while (elapsed < seconds) {
        d.Clear(0);
        (void)d.BeginScene();
        d.SetTexture(backgroundTexture.get());
        DrawTile(d, 0, 0, 800, 600, 800.f / 1024, 600.f / 1024);
        d.SetTexture(spriteTexture.get());
        for (int i = 0; i < kSprites; ++i) {
            seed = seed * 1103515245u + 12345u;
            const float x = static_cast<float>((seed >> 8) % 760) - 20;
            seed = seed * 1103515245u + 12345u;
            const float y = static_cast<float>((seed >> 8) % 560) - 20;
            DrawTile(d, x, y, 64, 64, 1, 1);
        }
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
    return {frames / elapsed, cpuSeconds * 1000.0 / frames};
}

void Print(const char* name, const TFigures& f) {
    std::printf(
        "%s: %.1f frames/s wall clock (%.2f ms/frame), %.2f ms processor time/frame (%.1f frames/s)\n", name,
        f.FramesPerSecond, 1000.0 / f.FramesPerSecond, f.CpuMsPerFrame, 1000.0 / f.CpuMsPerFrame);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    std::printf("frame: 800 x 600 opaque picture + %d alpha-blended 64 x 64 sprites\n", kSprites);

    TSoftwareDevice software{TPresentParams{}};
    const TFigures softwareFigures = Measure(software, seconds);
    Print("software device", softwareFigures);

    std::unique_ptr<TGlDevice> gl = TGlDevice::CreateOffscreen(TPresentParams{});
    if (!gl) {
        std::printf("OpenGL device: unavailable\n");
        std::printf("ratio OpenGL / software (frames/s): unavailable\n");
        return 0;
    }
    const TFigures glFigures = Measure(*gl, seconds);
    Print("OpenGL device", glFigures);
    std::printf("ratio OpenGL / software (frames/s, wall clock): %.2f\n",
                glFigures.FramesPerSecond / softwareFigures.FramesPerSecond);
    return 0;
}

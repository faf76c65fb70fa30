// Processor time of a busy play frame on the software and the OpenGL device, in one run: the real
// game (stage 1, started as a new game) with both space layers, two planets, the ship with its trail and
// gun, 150 player bullets of the three kinds and 20 muzzle flashes, topped up before every frame.
// Only the game's frames are timed (the top-up is not); the time is the whole process's processor
// time, so the OpenGL driver's own threads count too.
//
// Usage: bench_play [frames per device, default 600] [game folder, default the build's]
// The OpenGL figure needs a display (xvfb-run -a -s "-screen 0 1024x768x24" for Mesa's software
// GL); without one it prints "unavailable".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "THeadlessRun.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TShootFire.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/gl/TGlDevice.hpp"
#include "platform/software/THeadlessGraphics.hpp"

namespace {

constexpr int kBullets = 150;
constexpr int kFlashes = 20;
constexpr int kWarmUpFrames = 60;

// Hardware requests get an OpenGL device on a hidden window of its own; it says whether it made one.
class TOffscreenGlGraphics : public THeadlessGraphics {
public:
    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override {
        if (type != TDeviceType::Hardware)
            return THeadlessGraphics::CreateDevice(type, window, params);
        std::unique_ptr<IRenderDevice> device = TGlDevice::CreateOffscreen(params);
        Made = Made || device != nullptr;
        return device;
    }
    bool Made = false;
};

// A small generator of our own, so that the top-up does not change the game's random draws.
struct TLcg {
    uint32_t State = 12345;
    int Next(int n) {
        State = State * 1664525u + 1013904223u;
        return static_cast<int>((State >> 8) % static_cast<uint32_t>(n));
    }
};

void TopUp(TVeltoSprite& engine, TLcg& lcg) {
    int bullets = 0, flashes = 0;
    for (const TSprite* sprite : engine.SpriteList()) {
        if (sprite->Dead())
            continue;
        bullets += dynamic_cast<const TPlayerPula*>(sprite) != nullptr;
        flashes += dynamic_cast<const TShootFire*>(sprite) != nullptr;
    }
    for (; bullets < kBullets; ++bullets) {
        const int x = lcg.Next(790);
        const int y = lcg.Next(600);
        new TPlayerPula(engine, x, y, 1 + lcg.Next(3), 0);
    }
    for (; flashes < kFlashes; ++flashes)
        new TShootFire(engine, 0, 0, lcg.Next(2) == 0, 1);
}

struct TFigures {
    bool Available = false;
    double CpuMsPerFrame = 0;
    int Sprites = 0;
};

TFigures Measure(bool openGl, int frames) {
    THeadlessOptions options;
    options.PlayStage = 1;
    TOffscreenGlGraphics* graphics = nullptr;
    if (openGl) {
        options.MakeGraphics = [&graphics]() -> std::unique_ptr<IGraphics> {
            auto made = std::make_unique<TOffscreenGlGraphics>();
            graphics = made.get();
            return made;
        };
    }
    THeadlessRun run(std::move(options));
    run.Start();
    TFigures figures;
    if (openGl && !(graphics && graphics->Made))
        return figures;
    figures.Available = true;
    TVeltoSprite& engine = *run.Form().VeltoSprite1;
    TLcg lcg;
    std::clock_t spent = 0;
    for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
        TopUp(engine, lcg);
        const std::clock_t start = std::clock();
        run.StepFrame();
        if (frame >= kWarmUpFrames)
            spent += std::clock() - start;
    }
    figures.CpuMsPerFrame = 1000.0 * static_cast<double>(spent) / CLOCKS_PER_SEC / frames;
    figures.Sprites = engine.Count();
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    std::filesystem::current_path(argc > 2 ? argv[2] : ZARNIX_RUNTIME_DIR);
    const TFigures software = Measure(false, frames);
    std::printf("play frame, %d sprites, %d frames: software %.3f ms CPU/frame\n", software.Sprites, frames,
                software.CpuMsPerFrame);
    const TFigures gl = Measure(true, frames);
    if (!gl.Available) {
        std::printf("play frame: OpenGL unavailable\n");
        return 0;
    }
    std::printf("play frame, %d sprites, %d frames: OpenGL %.3f ms CPU/frame\n", gl.Sprites, frames,
                gl.CpuMsPerFrame);
    std::printf("software / OpenGL: %.2f\n", software.CpuMsPerFrame / gl.CpuMsPerFrame);
    return 0;
}

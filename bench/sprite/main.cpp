// Times the sprite engine's per-frame passes for a crowded play field: 300 collidable, pixel-checked
// sprites drifting over the 800 x 600 screen, MoveAll then CollideAll per frame.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/THeadlessGraphics.hpp"

namespace {

// 300 sprites give 300*299/2 = 44850 unordered pairs, the figure printed later.
constexpr int kSprites = 300;
constexpr int kFrames = 2000;
constexpr int kSize = 32;

// This counts every OnCollision call over all frames and is averaged per frame at the end.
int g_hits = 0;

// Bounces inside the screen with a fixed velocity; counts its contacts.
struct TDrifter : TSprite {
    // Velocity is in pixels per frame, from -2.0 to 2.0 in steps of 0.1.
    float Dx, Dy;
    TDrifter(TVeltoSprite& engine, float x, float y, float dx, float dy) : TSprite(engine), Dx(dx), Dy(dy) {
        SetX(x);
        SetY(y);
    }
    // The elapsed-time argument is ignored. An axis reverses when the next step would leave
    // 0..800-kSize. Example: x=767, Dx=1.5 would reach 768.5 > 768, so Dx becomes -1.5 and x moves
    // to 765.5.
    void Move(float) override {
        if (X() + Dx < 0 || X() + Dx > 800 - kSize)
            Dx = -Dx;
        if (Y() + Dy < 0 || Y() + Dy > 600 - kSize)
            Dy = -Dy;
        SetX(X() + Dx);
        SetY(Y() + Dy);
    }
    void OnCollision(TSprite&, int, int) override { ++g_hits; }
};

// A disc: solid inside the circle, transparent black outside (like a meteorite or a ship hull).
std::vector<uint32_t> Disc() {
    std::vector<uint32_t> pixels(kSize * kSize, 0);
    const float r = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Each pixel is tested at its centre with r=16. Pixel (0,0) gives 15.5²*2 = 480.5 >
            // 256 and stays transparent; pixel (16,16) gives 0.5 and is filled.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            if (dx * dx + dy * dy < r * r)
                pixels[y * kSize + x] = 0xFFC08040;
        }
    return pixels;
}

}  // namespace

int main() {
    TSteppedClock clock;
    THeadlessApplication app(clock);
    THeadlessGraphics graphics;
    TComponent form(nullptr);
    THost host;
    host.App = &app;
    host.Clock = &clock;
    host.Graphics = &graphics;
    form.SetHost(host);
    TVeltoImageList list(&form);
    TImageListItem& disc = list.ImageList().Add();
    disc.SetName("disc");
    disc.SetPicture(TPicture::FromPixels("TPNGObject", kSize, kSize, Disc()));
    auto screen = std::make_unique<TVeltoScreen>(&form);
    screen->Initialize();
    // The check runs after screen->Initialize; without a texture there would be nothing to draw or
    // pixel-check.
    if (!disc.Texture()) {
        std::printf("bench_sprite: no texture could be built\n");
        return 1;
    }

    TVeltoSprite engine(&form);
    // A fixed pseudo-random scatter, so every run measures the same frames.
    uint32_t seed = 12345;
    // A linear congruential step keeps the higher bits (seed>>16), taken modulo n, to give 0..n-1.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < kSprites; ++i) {
        // Positions are 0..767 by 0..567, so each sprite starts inside the bounce limits;
        // velocities come from next(41)-20, divided by 10.
        auto* s =
            new TDrifter(engine, static_cast<float>(next(800 - kSize)), static_cast<float>(next(600 - kSize)),
                         (next(41) - 20) / 10.0f, (next(41) - 20) / 10.0f);
        s->SetImage(&disc);
        s->SetZ(next(10));
        // Both flags are set so that CollideAll goes past bounding boxes to a per-pixel test for
        // overlapping pairs.
        s->Collidable = true;
        s->PixelCheck = true;
    }

    using TClock = std::chrono::steady_clock;
    double moveSeconds = 0, collideSeconds = 0;
    // Separate stamps split each frame's time between MoveAll and CollideAll; both sums run over
    // all frames.
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto t0 = TClock::now();
        engine.MoveAll(1.0f);
        const auto t1 = TClock::now();
        engine.CollideAll();
        const auto t2 = TClock::now();
        moveSeconds += std::chrono::duration<double>(t1 - t0).count();
        collideSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double perFrameUs = (moveSeconds + collideSeconds) / kFrames * 1e6;
    std::printf("bench_sprite: %d collidable pixel-checked %dx%d sprites, %d frames\n", kSprites, kSize,
                kSize, kFrames);
    std::printf("  MoveAll     %8.2f us/frame\n", moveSeconds / kFrames * 1e6);
    std::printf("  CollideAll  %8.2f us/frame (%d pairs per frame, %.1f contacts per frame)\n",
                collideSeconds / kFrames * 1e6, kSprites * (kSprites - 1) / 2,
                static_cast<double>(g_hits) / kFrames);
    // A 120 Hz frame lasts 8333.3 us, so 500 us per frame prints as 6.0%.
    std::printf("  total       %8.2f us/frame (%.1f%% of a 120 Hz frame)\n", perFrameUs,
                perFrameUs / (1e6 / 120) * 100);
    return 0;
}

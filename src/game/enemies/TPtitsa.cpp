/*
 * A comet that climbs half a pixel a frame, drifts sideways with the world, steps its tile every
 * 20 frames and leaves the comet count once above Y -100.
 */
#include "game/enemies/TPtitsa.hpp"

#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

constexpr int kLastTile = 14;
constexpr int kFramesPerTile = 20;

}  // namespace

TPtitsa::TPtitsa(TVeltoSprite& engine, double x, double y) : TSprite(engine) {
    SetSpriteImage(*this, "kometa");
    SetName("ptitsa");
    SetFrame(0);
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    // Over everything, the HUD included.
    SetZ(300);
    Tick = 0;
}

void TPtitsa::Move(float) {
    SetY(Y() - 0.5f);
    SetX(static_cast<float>(X() + WorldScroll().DX));
    Tick = Tick + 1;
    if (Tick == kFramesPerTile) {
        // Tiles run 0 .. 14 and wrap, with tile 0 following tile 14, so one full cycle takes 15 ×
        // 20 = 300 frames.
        SetFrame(Frame() >= kLastTile ? 0 : Frame() + 1);
        Tick = 0;
    }
    if (Y() < -100) {
        Kill();
        Game.CometsReleased = Game.CometsReleased - 1;
    }
}

/*
 * A swarm fish is set up entirely from the shared generator. Each frame it cycles tiles 0 .. 5,
 * rises, shifts with the world and fades. When its frame count reaches Life it dies and takes
 * itself off the player's swarm count; the last fish clears FishActive.
 */
#include "game/enemies/TFish.hpp"

#include "engine/Core/Random.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

constexpr int kLastTile = 5;

}  // namespace

TFish::TFish(TVeltoSprite& engine) : TSprite(engine) {
    SetSpriteImage(*this, "fish");
    SetName("fish");
    // Random(10) / 10.0 + 1 gives scales from 1.0 to 1.9 on each axis.
    ScaleX = static_cast<float>(Random(10) / 10.0 + 1);
    ScaleY = static_cast<float>(Random(10) / 10.0 + 1);
    SetFrame(0);
    Rise = Random(8) / 10.0;
    const int y = Random(600);
    const int x = Random(900) - 100;
    SetY(static_cast<float>(y));
    SetX(static_cast<float>(x));
    SetZ(80);
    SetAlpha(Random(120) + 100);
    Life = Random(100) + 100;
}

// Swim a tile every 10 frames, rise, fade; a fish that has faded out before its life ends stays
// until then, invisible.
void TFish::Move(float) {
    // Tick is tested before it is counted, so the tile changes on frames 0, 10, 20 ... and wraps
    // from 5 to 0.
    if (Tick % 10 == 0)
        SetFrame(Frame() >= kLastTile ? 0 : Frame() + 1);
    SetY(static_cast<float>(Y() - Rise));
    SetX(static_cast<float>(X() + WorldScroll().DX));
    Tick = Tick + 1;
    if (Alpha() > 0)
        SetAlpha(Alpha() - 1);
    // Tick rises by one from 0 and Life is at least 100, so this holds on exactly one frame.
    if (Tick == Life) {
        Kill();
        if (TPlayer* ship = Game.Player) {
            ship->FishCount = ship->FishCount - 1;
            if (ship->FishCount == 0)
                ship->FishActive = false;
        }
    }
}

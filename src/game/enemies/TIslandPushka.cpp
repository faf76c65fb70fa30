/*
 * An island cannon scrolls like its plate and then takes one sweep step each frame. Player bullets
 * advance its damage tile; the hit on the last tile scores and removes it.
 */
#include "game/enemies/TIslandPushka.hpp"

#include "game/feedback/PlayCues.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

constexpr int kLastDamageTile = 3;

}  // namespace

TIslandPushka::TIslandPushka(TVeltoSprite& engine, double x, double y, int index)
    : TSweepingCannon(engine, "islandpushki", x, y, 70, index) {}

// The slot is cleared only for a valid number that still names this cannon, which leaves a newer
// island's cannon untouched.
TIslandPushka::~TIslandPushka() {
    if (Index < 1 || Index > 3)
        return;
    if (Game.Island.Cannon(Index) != this)
        return;
    Game.Island.Cannon(Index) = nullptr;
    Game.Island.CannonAlive(Index) = false;
}

void TIslandPushka::Move(float) {
    const TWorldScroll scroll = WorldScroll();
    SetY(static_cast<float>(Y() + scroll.Speed / 1.5));
    SetX(static_cast<float>(X() + scroll.DX));
    SweepStep();
}

void TIslandPushka::OnCollision(TSprite& other, int, int) {
    if (!dynamic_cast<TPlayerPula*>(&other))
        return;
    // Tiles 0, 1 and 2 each take one hit. The hit on tile 3 is the fourth, so four hits in all.
    if (Frame() < kLastDamageTile) {
        SetFrame(Frame() + 1);
        return;
    }
    Game.Score = Game.Score + 30;
    CuePoints(X() + Width() / 2.0, Y() + Height() / 2.0, 30);
    if (Index >= 1 && Index <= 3)
        Game.Island.CannonAlive(Index) = false;
    Kill();
}

#include "game/enemies/TIslandPushka.hpp"

#include <cmath>
#include <numbers>

#include "engine/Core/Random.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

constexpr int kLastDamageTile = 3;

}  // namespace

TIslandPushka::TIslandPushka(TVeltoSprite& engine, double x, double y, int index) : TSprite(engine) {
    SetSpriteImage(*this, "fortpushki");
    SetName("islandpushki");
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(70);
    SweepLimit = 90;
    SweepSpeed = Random(5) / 10.0;
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    Index = index;
    SetFrame(0);
    // The aim is the picture's turn: 90 points straight down.
    Angle = static_cast<float>(Random(40) + 70);
}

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
    if (!Sweeping)
        return;
    // At the end of its swing the cannon turns round and stands still for that frame.
    if (std::fabs(Angle - 90 + SweepSpeed) >= SweepLimit) {
        SweepSpeed = -SweepSpeed;
    } else {
        Angle = static_cast<float>(Angle + SweepSpeed);
    }
}

void TIslandPushka::OnCollision(TSprite& other, int, int) {
    if (!dynamic_cast<TPlayerPula*>(&other))
        return;
    if (Frame() < kLastDamageTile) {
        SetFrame(Frame() + 1);
        return;
    }
    Game.Score = Game.Score + 30;
    if (Index >= 1 && Index <= 3)
        Game.Island.CannonAlive(Index) = false;
    Kill();
}

void TIslandPushka::Fire() {
    const double aim = Angle;
    const double radians = aim * std::numbers::pi / 180.0;
    new TFortPula(Engine(), X() + 11 + 30 * std::cos(radians), Y() - 5 + 30 * std::sin(radians), -aim, 2, 0);
}

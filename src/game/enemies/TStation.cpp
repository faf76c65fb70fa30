#include "game/enemies/TStation.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TFortRound.hpp"
#include "game/enemies/TStationPushka.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

constexpr const char* kImages[] = {"station1", "station2", "station3"};

struct TOffset {
    double X, Y;
};

// Where the cannons start, and where the station carries them from its first frame on.
constexpr TOffset kCannonStart[] = {{142, 123}, {83, 7}, {173, 73}, {8, 34}};
constexpr TOffset kCannonCarried[] = {{137, 123}, {75, 5}, {161, 61}, {-3, 20}};
constexpr TOffset kCoreCarried = {20, -10};

constexpr int kWreckFrames = 50;
// Below this line the station no longer holds the scroll back.
constexpr double kReleaseY = 350;
constexpr double kLeaveY = 600;

void ReleaseScroll() {
    if (TPlayer* player = Game.Player) {
        player->StationPresent = false;
        player->ScrollRecover = true;
    }
}

}  // namespace

// The creation steps in their order: the cannons first (their Random draws), then the station itself
// and its core.
TStation::TStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints)
    : TSprite(engine) {
    for (int i = 0; i < 4; ++i) {
        Cannons[i] = new TStationPushka(engine, x + kCannonStart[i].X, y + kCannonStart[i].Y, i);
        Cannons[i]->Sweeping = cannonMode > 2;
        CannonAlive[i] = true;
    }
    if (image >= 0 && image <= 2)
        SetSpriteImage(*this, kImages[image]);
    MaxHP = hitPoints;
    HP = hitPoints;
    FireTick = 0;
    CannonMode = cannonMode;
    CannonTurn = 1;
    Core = new TFortRound(engine, x + Width() / 2.0, y + Height() / 2.0);
    SetName("station");
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(51);
    SetFrame(0);
}

TStation::~TStation() {
    if (Game.CurrentStation == this)
        Game.CurrentStation = nullptr;
}

void TStation::Move(float) {
    const TWorldScroll scroll = WorldScroll();
    // The wreck only slides with the world until it goes.
    if (Falling) {
        SetX(static_cast<float>(X() + scroll.DX));
        FallTicks = FallTicks + 1;
        if (FallTicks == kWreckFrames) {
            PlayGameSound("stationdeath");
            Kill();
        }
        return;
    }
    SetY(static_cast<float>(Y() + scroll.Speed / 1.5));
    if (Y() > kReleaseY)
        ReleaseScroll();
    SetX(static_cast<float>(X() + scroll.DX));
    PlaceParts();

    FireTick = FireTick + 1;
    const int period = Game.Form1->StationFirePeriod;
    if (period > 0 && FireTick % period == 0) {
        Fire();
        FireTick = 0;
    }
    // A station that survives is destroyed out of sight, for its score.
    if (Y() > kLeaveY)
        TakeDamage(100000);
}

void TStation::OnCollision(TSprite& other, int, int) {
    if (!dynamic_cast<TPlayerPula*>(&other))
        return;
    if (const int damage = StationHitDamage(); damage > 0)
        TakeDamage(damage);
}

void TStation::TakeDamage(int amount) {
    if (HP - amount <= 0) {
        Destroy();
        return;
    }
    HP = HP - amount;
    const double q = MaxHP / 4.0;
    const int h = HP;
    // A big hit can cross more than one mark.
    for (int tile = 1; tile <= 3; ++tile) {
        const double mark = (4 - tile) * q;
        if (h >= mark && h - amount < mark)
            DamageEvent(tile);
    }
}

void TStation::Fire() {
    FireStationVolley(Cannons, CannonAlive, CannonMode, CannonTurn);
}

void TStation::PlaceParts() {
    Core->SetX(static_cast<float>(X() + kCoreCarried.X));
    Core->SetY(static_cast<float>(Y() + kCoreCarried.Y));
    for (int i = 0; i < 4; ++i) {
        if (!CannonAlive[i])
            continue;
        Cannons[i]->SetX(static_cast<float>(X() + kCannonCarried[i].X));
        Cannons[i]->SetY(static_cast<float>(Y() + kCannonCarried[i].Y));
    }
}

void TStation::DamageEvent(int tile) {
    for (int i = 0; i < 2; ++i) {
        const int kind = Random(3) + 3;
        const double x = X() + Width() / 2.0 - 50 + Random(100);
        const double y = Y() + Height() / 2.0 - 50 + Random(100);
        ExplosionAt(kind, x, y);
    }
    for (TStationPushka* cannon : Cannons)
        cannon->SetFrame(cannon->Frame() + 1);
    SetFrame(tile);
}

void TStation::Destroy() {
    ExplosionAt(2, X() + 115, Y() + 60);
    for (int i = 0; i < 2; ++i) {
        const double x = X() + 80 + Random(60);
        const double y = Y() + 25 + Random(60);
        ExplosionAt(2, x, y);
    }
    Collidable = false;
    Game.Score = Game.Score + 500;
    ReleaseScroll();
    Falling = true;
    for (int i = 0; i < 4; ++i) {
        if (CannonAlive[i])
            Cannons[i]->Kill();
    }
    Core->Kill();
}

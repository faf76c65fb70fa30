#include "game/enemies/TMegaStation.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TMegaStationPushka.hpp"
#include "game/enemies/TMegaStationRound.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

constexpr const char* kImages[] = {"megastation1", "megastation2", "megastation3"};

struct TOffset {
    double X, Y;
};

// Where the cannons start, and where the mega station carries them from its first frame on.
constexpr TOffset kCannonStart[] = {{130, 76}, {133, 123}, {180, 170}, {230, 140}, {235, 82}, {186, 220}};
constexpr TOffset kCannonCarried[] = {{130, 76}, {133, 123}, {180, 170}, {230, 140}, {235, 82}, {186, 100}};
constexpr TOffset kCoreCarried = {100, 50};
// The third picture's turrets stand further left.
constexpr double kImage2CannonShift = -50;

constexpr int kWreckFrames = 50;
constexpr double kReleaseY = 350;
constexpr double kLeaveY = 600;

void ReleaseScroll() {
    if (TPlayer* player = Game.Player) {
        player->StationPresent = false;
        player->ScrollRecover = true;
    }
}

}  // namespace

// The creation steps in their order: the cannons first (their Random draws), then the mega station
// itself and its core.
TMegaStation::TMegaStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints)
    : TSprite(engine) {
    Image = image;
    for (int i = 0; i < 6; ++i) {
        Cannons[i] = new TMegaStationPushka(engine, x + kCannonStart[i].X, y + kCannonStart[i].Y, i);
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
    Core = new TMegaStationRound(engine, x + Width() / 2.0, y + Height() / 2.0);
    SetName("megastation");
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(51);
    SetFrame(0);
}

TMegaStation::~TMegaStation() {
    if (Game.CurrentMegaStation == this)
        Game.CurrentMegaStation = nullptr;
}

void TMegaStation::Move(float) {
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
    const int period = Game.Form1->MegaStationFirePeriod;
    if (period > 0 && FireTick % period == 0) {
        Fire();
        FireTick = 0;
    }
    // A mega station that survives is destroyed out of sight, for its score.
    if (Y() > kLeaveY)
        TakeDamage(100000);
}

void TMegaStation::OnCollision(TSprite& other, int, int) {
    if (!dynamic_cast<TPlayerPula*>(&other))
        return;
    if (const int damage = StationHitDamage(); damage > 0)
        TakeDamage(damage);
}

void TMegaStation::TakeDamage(int amount) {
    if (HP - amount <= 0) {
        Destroy();
        return;
    }
    const double q = MaxHP / 5.0;
    const int h = HP;
    // A big hit can cross more than one mark.
    for (int tile = 1; tile <= 4; ++tile) {
        const double mark = (5 - tile) * q;
        if (h >= mark && h - amount < mark)
            DamageEvent(tile, tile > 1);
    }
    HP = HP - amount;
}

void TMegaStation::Fire() {
    FireStationVolley(Cannons, CannonAlive, CannonMode, CannonTurn);
}

void TMegaStation::PlaceParts() {
    Core->SetX(static_cast<float>(X() + kCoreCarried.X));
    Core->SetY(static_cast<float>(Y() + kCoreCarried.Y));
    const double shift = Image == 2 ? kImage2CannonShift : 0;
    for (int i = 0; i < 6; ++i) {
        if (!CannonAlive[i])
            continue;
        Cannons[i]->SetX(static_cast<float>(X() + kCannonCarried[i].X + shift));
        Cannons[i]->SetY(static_cast<float>(Y() + kCannonCarried[i].Y));
    }
}

void TMegaStation::DamageEvent(int tile, bool cannonsToo) {
    for (int i = 0; i < 3; ++i) {
        const int kind = Random(3) + 3;
        const double x = X() + Width() / 2.0 - 100 + Random(200);
        const double y = Y() + Height() / 2.0 - 100 + Random(200);
        ExplosionAt(kind, x, y);
    }
    if (cannonsToo) {
        for (TMegaStationPushka* cannon : Cannons)
            cannon->SetFrame(cannon->Frame() + 1);
    }
    SetFrame(tile);
}

void TMegaStation::Destroy() {
    ExplosionAt(2, X() + 140, Y() + 100);
    for (int i = 0; i < 2; ++i) {
        const double x = X() + 120 + Random(80);
        const double y = Y() + 50 + Random(80);
        ExplosionAt(2, x, y);
    }
    ReleaseScroll();
    Game.Score = Game.Score + 1000;
    Collidable = false;
    Falling = true;
    for (int i = 0; i < 6; ++i) {
        if (CannonAlive[i])
            Cannons[i]->Kill();
    }
    Core->Kill();
}

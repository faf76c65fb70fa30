/*
 * Builds a station from four cannon sprites, its own picture and a core, all held by pointer.
 * TStationHull's frame drives it through PlaceParts, FirePeriod, Fire and TakeDamage. Damage shows
 * as tiles and explosions, and Destroy hands over to Wreck with a score of 500.
 */
#include "game/enemies/TStation.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TFortRound.hpp"
#include "game/enemies/TStationPushka.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

constexpr const char* kImages[] = {"station1", "station2", "station3"};

struct TOffset {
    double X, Y;
};

// Where the cannons start, and where the station carries them from its first frame on.
constexpr TOffset kCannonStart[] = {{142, 123}, {83, 7}, {173, 73}, {8, 34}};
// The carried offsets differ from the start ones, so each cannon jumps to its carried place on the
// station's first frame.
constexpr TOffset kCannonCarried[] = {{137, 123}, {75, 5}, {161, 61}, {-3, 20}};
constexpr TOffset kCoreCarried = {20, -10};

}  // namespace

// The creation steps in their order: the cannons first (their Random draws), then the station itself
// and its core.
TStation::TStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints)
    : TStationHull(engine, cannonMode, hitPoints) {
    for (int i = 0; i < 4; ++i) {
        Cannons[i] = new TStationPushka(engine, x + kCannonStart[i].X, y + kCannonStart[i].Y, i);
        Cannons[i]->Sweeping = cannonMode > 2;
        CannonAlive[i] = true;
    }
    // The picture is set before the core because the core is centred from Width and Height.
    if (image >= 0 && image <= 2)
        SetSpriteImage(*this, kImages[image]);
    Core = new TFortRound(engine, x + Width() / 2.0, y + Height() / 2.0);
    Launch("station", x, y);
}

TStation::~TStation() {
    if (Game.CurrentStation == this)
        Game.CurrentStation = nullptr;
}

void TStation::TakeDamage(int amount) {
    // A hit that would bring HP to zero or below never subtracts; HP keeps its last value and
    // Destroy runs.
    if (HP - amount <= 0) {
        Destroy();
        return;
    }
    HP = HP - amount;
    // With MaxHP 100, q is 25, and the marks for tiles 1, 2 and 3 are 75, 50 and 25.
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

void TStation::KillCannons() {
    for (int i = 0; i < 4; ++i) {
        if (CannonAlive[i])
            Cannons[i]->Kill();
    }
}

int TStation::FirePeriod() const {
    // Read from the form on every call, so a changed period counts from the next frame's check.
    return Game.Form1->StationFirePeriod;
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
    // Each explosion draws a kind of 3 .. 5 and a spot from centre − 50 to centre + 49 on both
    // axes. These six draws are part of a replayable run.
    for (int i = 0; i < 2; ++i) {
        const int kind = Random(3) + 3;
        const double x = X() + Width() / 2.0 - 50 + Random(100);
        const double y = Y() + Height() / 2.0 - 50 + Random(100);
        ExplosionAt(kind, x, y);
    }
    // Every cannon's tile advances, whether or not its alive flag is set.
    for (TStationPushka* cannon : Cannons)
        cannon->SetFrame(cannon->Frame() + 1);
    SetFrame(tile);
}

void TStation::Destroy() {
    // One explosion at a fixed point of the picture, plus two scattered 80 .. 139 across and 25 ..
    // 84 down from the corner.
    ExplosionAt(2, X() + 115, Y() + 60);
    for (int i = 0; i < 2; ++i) {
        const double x = X() + 80 + Random(60);
        const double y = Y() + 25 + Random(60);
        ExplosionAt(2, x, y);
    }
    Wreck(500, *Core);
}

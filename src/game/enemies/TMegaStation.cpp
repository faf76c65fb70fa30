/*
 * A mega station creates six cannons and a core, then fills in TStationHull's hooks. PlaceParts
 * carries the core and the live cannons at fixed offsets, FirePeriod reads the form's setting, and
 * Fire passes the cannons to the shared volley. TakeDamage turns lost hit points into damage tiles
 * and explosions, and the blow that would empty them wrecks the station for 1000 with its core.
 */
#include "game/enemies/TMegaStation.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TMegaStationPushka.hpp"
#include "game/enemies/TMegaStationRound.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

constexpr const char* kImages[] = {"megastation1", "megastation2", "megastation3"};

struct TOffset {
    double X, Y;
};

// Where the cannons start, and where the mega station carries them from its first frame on.
constexpr TOffset kCannonStart[] = {{130, 76}, {133, 123}, {180, 170}, {230, 140}, {235, 82}, {186, 220}};
// The sixth cannon starts at y 220 but is carried at y 100, so it jumps up on the first placement.
constexpr TOffset kCannonCarried[] = {{130, 76}, {133, 123}, {180, 170}, {230, 140}, {235, 82}, {186, 100}};
constexpr TOffset kCoreCarried = {100, 50};
// The third picture's turrets stand further left.
constexpr double kImage2CannonShift = -50;

}  // namespace

// The creation steps in their order: the cannons first (their Random draws), then the mega station
// itself and its core.
TMegaStation::TMegaStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints)
    : TStationHull(engine, cannonMode, hitPoints) {
    Image = image;
    for (int i = 0; i < 6; ++i) {
        Cannons[i] = new TMegaStationPushka(engine, x + kCannonStart[i].X, y + kCannonStart[i].Y, i);
        // Only cannon modes 3 and 4 sweep.
        Cannons[i]->Sweeping = cannonMode > 2;
        CannonAlive[i] = true;
    }
    if (image >= 0 && image <= 2)
        SetSpriteImage(*this, kImages[image]);
    // This comes after the picture is set, so Width and Height centre the core on it.
    Core = new TMegaStationRound(engine, x + Width() / 2.0, y + Height() / 2.0);
    Launch("megastation", x, y);
}

TMegaStation::~TMegaStation() {
    if (Game.CurrentMegaStation == this)
        Game.CurrentMegaStation = nullptr;
}

void TMegaStation::TakeDamage(int amount) {
    // A finishing hit destroys the station without lowering HP or showing a tile.
    if (HP - amount <= 0) {
        Destroy();
        return;
    }
    // Example: with MaxHP 100 the marks are 80, 60, 40 and 20. From h 85, a hit of 30 ends at 55.
    // It crosses 80 (tile 1, cannons unchanged) and then 60 (tile 2, cannons advance), and the
    // frame ends on 2.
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

void TMegaStation::KillCannons() {
    for (int i = 0; i < 6; ++i) {
        if (CannonAlive[i])
            Cannons[i]->Kill();
    }
}

int TMegaStation::FirePeriod() const {
    return Game.Form1->MegaStationFirePeriod;
}

void TMegaStation::PlaceParts() {
    Core->SetX(static_cast<float>(X() + kCoreCarried.X));
    Core->SetY(static_cast<float>(Y() + kCoreCarried.Y));
    // With image 2 the cannons sit 50 pixels further left, but the core does not move.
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
        // Explosion kinds 3 .. 5, placed within 100 pixels either way of the centre.
        const int kind = Random(3) + 3;
        const double x = X() + Width() / 2.0 - 100 + Random(200);
        const double y = Y() + Height() / 2.0 - 100 + Random(200);
        ExplosionAt(kind, x, y);
    }
    if (cannonsToo) {
        // All six cannons advance, whatever their CannonAlive flags.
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
    Wreck(1000, *Core);
}

/*
 * Meteorites of the ground stream. The constructor draws start X, target X and fall speed, and
 * derives the sideways drift from them. Move advances one frame and carries the trail along.
 * OnCollision chooses by the other sprite's type whether to explode, request a successor through
 * ReplaceGroundObject, drop a prize and hurt the ship. Picture, trail offset and explosion kind
 * per type come from kKinds through KindData, which returns nullptr for an unknown type, so each
 * use checks it. End removes the trail and the meteorite together.
 */
#include "game/enemies/TBomb.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Core/Random.hpp"
#include "game/enemies/GroundReplacement.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/enemies/TIslandBack.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/enemies/TStation.hpp"
#include "game/player/DropPrize.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/ShipDamage.hpp"
#include "game/player/TBombShleif.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

struct TMeteorKind {
    const char* Image;
    bool HasTrail;
    // Trail's top-left from the meteorite's top-left.
    double TrailDX;
    double TrailDY;
    int ExplosionKind;
};

constexpr TMeteorKind kKinds[] = {
    {"meteorit", false, 0, 0, 5},
    {"firemeteorit", true, 0, -120, 4},
    {"icemeteorit", true, 12, -80, 3},
};

const TMeteorKind* KindData(int meteorType) {
    if (meteorType < 0 || meteorType > 2)
        return nullptr;
    return &kKinds[meteorType];
}

// Move wraps from this tile back to 0, so the spin cycles through tiles 0 .. 9.
constexpr int kLastTile = 9;

}  // namespace

// The constructor's steps keep the game's order of random draws: start X, target X, fall speed.
TBomb::TBomb(TVeltoSprite& engine, double y, int meteorType) : TSprite(engine) {
    StartY = y;
    const int x = Random(2400) - 1000;
    const int target = Random(700) + 50;
    // Example, ignoring the world's shift: y = -300, x = -200, target 400 and Fall 1.5 give Drift
    // = 600 × 1.5 / 900 = 1.0. So 600 frames bring it down to Y 600 and 600 pixels right, onto X
    // 400.
    Fall = (Random(10) + 10) / 10.0;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    // Spread over the fall to the bottom edge, the drift lands it on the target X at Y = 600.
    Drift = (target - x) * Fall / (std::fabs(y) + 600);

    const TMeteorKind* kind = KindData(meteorType);
    if (kind)
        SetSpriteImage(*this, kind->Image);
    if (kind && kind->HasTrail) {
        Trail = new TBombShleif(engine, x + kind->TrailDX, y + kind->TrailDY, meteorType);
        // The trail streams behind the meteorite along its path.
        Trail->Angle = static_cast<float>(-std::atan(Drift / Fall) * 180.0 / std::numbers::pi);
    }

    SetName("meteorit");
    Collidable = true;
    PixelCheck = true;
    MeteorType = meteorType;
    SetZ(90);
    SpinTick = 0;
    SetAlpha(255);
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    SetFrame(0);
}

// One frame: tumble, fall, spin a tile every 10 frames, drift and shift with the world, then bring the
// trail along.
void TBomb::Move(float) {
    // One draw from the shared generator per meteorite per frame, so each live meteorite advances
    // the random sequence.
    if (Random(10) <= 5) {
        Angle = Angle - 0.1f;
    } else {
        Angle = Angle + 0.1f;
    }
    SetY(static_cast<float>(Y() + Fall));
    if (SpinTick % 10 == 0)
        SetFrame(Frame() >= kLastTile ? 0 : Frame() + 1);
    SpinTick = SpinTick + 1;
    SetX(static_cast<float>(X() + Drift));
    SetX(static_cast<float>(X() + WorldScroll().DX));
    PlaceTrail();
}

void TBomb::PlaceTrail() {
    const TMeteorKind* kind = KindData(MeteorType);
    if (!Trail || !kind)
        return;
    Trail->SetX(static_cast<float>(X() + kind->TrailDX));
    Trail->SetY(static_cast<float>(Y() + kind->TrailDY));
}

void TBomb::End() {
    if (Trail)
        Trail->Kill();
    Kill();
}

void TBomb::OnCollision(TSprite& other, int, int) {
    const TMeteorKind* kind = KindData(MeteorType);
    const int explosion = kind ? kind->ExplosionKind : -1;
    // Taken before End kills the sprite, so the explosion and the prize use the live position.
    const double centreX = X() + Width() / 2;
    const double centreY = Y() + Height() / 2;

    const bool wall = &other == Game.LastWall;
    const bool bullet = dynamic_cast<TPlayerPula*>(&other) || dynamic_cast<TFortPula*>(&other);
    if (wall || bullet || dynamic_cast<TStation*>(&other) || dynamic_cast<TIslandBack*>(&other)) {
        // The last wall retires the meteorite with no flash and no prize, but it still gets a
        // successor.
        if (!wall)
            ExplosionAt(explosion, centreX, centreY);
        ReplaceGroundObject(StartY, Y());
        End();
        if (bullet)
            DropPrize(centreX - 15, centreY - 10, StartY);
        return;
    }
    if (auto* player = dynamic_cast<TPlayer*>(&other)) {
        // A rammed meteorite leaves the stream for the rest of the stage.
        if (Game.Blinking)
            return;
        ExplosionAt(explosion, centreX, centreY);
        DropPrize(centreX - 15, centreY - 10, StartY);
        player->TakeDamage(ShipDamage::BombHit);
        End();
        return;
    }
    if (dynamic_cast<TPlayerShield*>(&other)) {
        ExplosionAt(explosion, centreX, centreY);
        DropPrize(centreX - 15, centreY - 10, StartY);
        End();
        return;
    }
    // An enemy ship gives the meteorite a successor and an explosion, but no prize.
    if (dynamic_cast<TEnemyShip*>(&other)) {
        ReplaceGroundObject(StartY, Y());
        ExplosionAt(explosion, centreX, centreY);
        End();
    }
}

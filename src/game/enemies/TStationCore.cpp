/*
 * The invisible core shared by the station kinds, centred on the point given. A player collision
 * becomes a crash recorded on the station's Crashed flag. A last-wall collision ends the station,
 * its cannons and the core itself.
 */
#include "game/enemies/TStationCore.hpp"

#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/enemies/TStationHull.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"

TStationCore::TStationCore(TVeltoSprite& engine, double centreX, double centreY) : TSprite(engine) {
    SetSpriteImage(*this, "islandround");
    SetName("islandround");
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(centreX - Width() / 2.0));
    SetY(static_cast<float>(centreY - Height() / 2.0));
    SetZ(50);
    Visible = false;
    SetFrame(0);
}

void TStationCore::OnCollision(TSprite& other, int hitX, int hitY) {
    TStationHull* station = Station();
    if (dynamic_cast<TPlayer*>(&other)) {
        // When the station is gone, nullptr takes the place of the Crashed flag.
        CrashIntoStationCore(*this, station ? &station->Crashed : nullptr, hitX, hitY);
        return;
    }
    if (dynamic_cast<TLastWall*>(&other)) {
        // A wreck has already killed its cannons.
        if (station && !station->Falling) {
            station->KillCannons();
            station->Kill();
        }
        Kill();
        // This runs after the kills; the mega station's core counts one more station here.
        EndedByLastWall();
    }
}

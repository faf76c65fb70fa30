#include "game/enemies/TMegaStationRound.hpp"

#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/enemies/TMegaStation.hpp"
#include "game/enemies/TMegaStationPushka.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

TMegaStationRound::TMegaStationRound(TVeltoSprite& engine, double centreX, double centreY) : TSprite(engine) {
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

void TMegaStationRound::Move(float) {
    TPlayer* player = Game.Player;
    if (player && Y() > 350) {
        player->StationPresent = false;
        player->ScrollRecover = true;
    }
}

void TMegaStationRound::OnCollision(TSprite& other, int hitX, int hitY) {
    TMegaStation* station = Game.CurrentMegaStation;
    if (dynamic_cast<TPlayer*>(&other)) {
        CrashIntoStationCore(*this, station ? &station->Crashed : nullptr, hitX, hitY);
        return;
    }
    if (dynamic_cast<TLastWall*>(&other)) {
        // A wreck has already killed its cannons.
        if (station && !station->Falling) {
            for (int i = 0; i < 6; ++i) {
                if (station->CannonAlive[i])
                    station->Cannons[i]->Kill();
            }
            station->Kill();
        }
        Kill();
        if (TPlayer* player = Game.Player)
            player->StationsSpawned = player->StationsSpawned + 1;
    }
}

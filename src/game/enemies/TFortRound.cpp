#include "game/enemies/TFortRound.hpp"

#include "game/enemies/StationCannons.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/enemies/TStation.hpp"
#include "game/enemies/TStationPushka.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

TFortRound::TFortRound(TVeltoSprite& engine, double centreX, double centreY) : TSprite(engine) {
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

void TFortRound::Move(float) {
    TPlayer* player = Game.Player;
    if (player && Y() > 350 && player->StationPresent) {
        player->StationPresent = false;
        player->ScrollRecover = true;
    }
}

void TFortRound::OnCollision(TSprite& other, int hitX, int hitY) {
    TStation* station = Game.CurrentStation;
    if (dynamic_cast<TPlayer*>(&other)) {
        CrashIntoStationCore(*this, station ? &station->Crashed : nullptr, hitX, hitY);
        return;
    }
    if (dynamic_cast<TLastWall*>(&other)) {
        // A wreck has already killed its cannons.
        if (station && !station->Falling) {
            for (int i = 0; i < 4; ++i) {
                if (station->CannonAlive[i])
                    station->Cannons[i]->Kill();
            }
            station->Kill();
        }
        Kill();
    }
}

#include "game/enemies/TIslandRound.hpp"

#include "game/enemies/TIslandBack.hpp"
#include "game/enemies/TIslandPushka.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/ShipDamage.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

TIslandRound::TIslandRound(TVeltoSprite& engine, double x, double y) : TSprite(engine) {
    SetSpriteImage(*this, "islandround");
    SetName("islandround");
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(45);
    Visible = false;
    SetFrame(0);
}

TIslandRound::~TIslandRound() {
    if (Game.Island.Centre == this)
        Game.Island.Centre = nullptr;
}

// Moves by itself, in step with the plate because both start at the same corner and speed.
void TIslandRound::Move(float) {
    const TWorldScroll scroll = WorldScroll();
    SetY(static_cast<float>(Y() + scroll.Speed / 1.5));
    SetX(static_cast<float>(X() + scroll.DX));
}

void TIslandRound::OnCollision(TSprite& other, int hitX, int hitY) {
    if (auto* player = dynamic_cast<TPlayer*>(&other); player && !Game.Blinking) {
        // The mark is on the current island's plate; without a plate there is no island to crash into.
        TIslandBack* plate = Game.Island.Back;
        if (plate && !plate->Crashed) {
            plate->Crashed = true;
            ExplosionAt(0, X() + hitX, Y() + hitY);
            player->TakeDamage(ShipDamage::GroundCrash);
            Game.Blinking = true;
            player->BlinkFrames = 1;
        }
    }
    if (&other == Game.LastWall) {
        Kill();
        // The cannons in the group are another island's once a new one has been built.
        if (Game.Island.Centre != this)
            return;
        for (int index = 1; index <= 3; ++index) {
            if (!Game.Island.CannonAlive(index))
                continue;
            Game.Island.Cannon(index)->Kill();
            Game.Island.CannonAlive(index) = false;
        }
    }
}

#include "game/player/TBlood.hpp"

#include "engine/Core/Rounding.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameImage.hpp"

TBloodBack::TBloodBack(TVeltoSprite& engine) : TSprite(engine) {
    SetSpriteImage(*this, "bloodback");
    SetName("blood");
    SetFrame(0);
    SetX(681);
    SetY(570);
    SetZ(510);
}

TBlood::TBlood(TVeltoSprite& engine) : TSprite(engine) {
    // The back takes its place at Z 510 first; the bar then goes in front of it in the list.
    Back = new TBloodBack(engine);
    SetSpriteImage(*this, "blood");
    SetName("blood");
    SetFrame(0);
    SetX(682);
    SetY(571);
    SetZ(510);
}

void TBlood::ShowHealth(int health) {
    if (TImageListItem* item = GameImage("blood")) {
        // A length of 0 cannot be a tile; health is at least 1 while the ship lives.
        (void)item->SetTileWidth(RoundHalfEven(health * 1.03));
    }
}

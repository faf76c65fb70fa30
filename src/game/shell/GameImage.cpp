/*
 * Looks up pictures by name through Game.Form1, which must be set. DrawPicture skips missing
 * names.
 */
#include "game/shell/GameImage.hpp"

#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

TImageListItem* GameImage(const std::string& name) {
    return Game.Form1->VeltoImageList1->ImageList().Find(name);
}

void DrawPicture(const std::string& name, int x, int y) {
    if (TImageListItem* image = GameImage(name))
        image->DrawAlpha(x, y, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, 1, 0);
}

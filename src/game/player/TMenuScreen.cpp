/*
 * Builds a menu picture from an image looked up by name in the main form's image list, and steps a
 * dropping message towards its resting height.
 */
#include "game/player/TMenuScreen.hpp"

#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

TMenuScreen::TMenuScreen(TVeltoSprite& engine, double x, double y, int z, const std::string& imageName,
                         const std::string& name, int alpha, bool visible)
    : TSprite(engine) {
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(z);
    if (TImageListItem* item = Game.Form1->VeltoImageList1->ImageList().Find(imageName))
        SetImage(item);
    SetAlpha(alpha);
    Visible = visible;
    SetName(name);
}

void TMenuScreen::DropTo(float y) {
    if (Y() < y) {
        SetY(Y() + 25);
    } else if (Y() > y) {
        SetY(y);
    }
}

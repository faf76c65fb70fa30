#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/menus/MenuControls.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The life of a menu screen's GUI list and pictures, shared by every menu, dialog and name entry.

void TForm1::CreateGUIList() {
    GUIList = &CreateMenuList(*VeltoGUI1);
}

// The buttons and the edit box go with their list; nothing may name them afterwards.
void TForm1::FreeGUIList() {
    VeltoGUI1->FreeList(GUIList);
    GUIList = nullptr;
    Button1 = Button2 = Button3 = Button4 = Button5 = Button6 = nullptr;
    EditBox = nullptr;
}

void TForm1::TearDownMenuScreen() {
    FreeGUIList();
    if (Game.Cursor)
        Game.Cursor->Kill();
    Game.Cursor = nullptr;
    if (MenuScreen)
        MenuScreen->Kill();
    MenuScreen = nullptr;
    VeltoSprite1->FreeDead();
}

void TForm1::KillHelpPrizes() {
    for (TSprite* sprite : VeltoSprite1->SpriteList()) {
        if (sprite->Name() == "priz")
            sprite->Kill();
    }
    VeltoSprite1->FreeDead();
}

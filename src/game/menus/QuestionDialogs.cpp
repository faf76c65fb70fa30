#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/menus/MenuControls.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/TForm1.hpp"

// The yes/no questions: the make-up they share, and the two asked from the menus: whether to clear the
// high scores (state 8) and whether to end the game (state 9). The in-game question is
// LeaveGameDialog.cpp.

void TForm1::BuildQuestionButtons(bool yesFirst, void (TForm1::*yes)(), void (TForm1::*no)()) {
    CreateGUIList();
    auto add = [this](bool isYes, void (TForm1::*handler)()) {
        // The no button sits one pixel lower than the yes button.
        TVeltoButton& button =
            AddMenuButton(*GUIList, isYes ? "b_yes" : "b_no", isYes ? 458 : 528, isYes ? 444 : 445,
                          [this, handler](TVeltoGUIComponent&) { (this->*handler)(); });
        button.Visible = false;
        return &button;
    };
    Button1 = add(yesFirst, yesFirst ? yes : no);
    Button2 = add(!yesFirst, yesFirst ? no : yes);
}

// From Y -400 the picture passes 140 on the 22nd frame and settles there on the 23rd, when the buttons
// appear: a click where they will be does nothing before.
void TForm1::DropInQuestion() {
    if (Game.StateTicks < 0 || Game.StateTicks >= 200)
        return;
    for (TLight* light : Lights) {
        if (light)
            light->Visible = false;
    }
    if (MenuScreen) {
        if (MenuScreen->Y() < 140) {
            MenuScreen->SetY(MenuScreen->Y() + 25);
        } else if (MenuScreen->Y() > 140) {
            MenuScreen->SetY(140);
            for (TVeltoButton* button : {Button1, Button2}) {
                if (button)
                    button->Visible = true;
            }
        }
    }
    Game.StateTicks = Game.StateTicks + 1;
}

void TForm1::EnterClearScoresDialog() {
    Game.KeyPressed.fill(false);
    Game.GameState = TGameState::ClearScoresDialog;
    BuildQuestionButtons(true, &TForm1::ClearYesClick, &TForm1::ClearNoClick);
    Game.Cursor = new TCursor(*VeltoSprite1);
    Game.StateTicks = 0;
    MenuScreen = new TMenuScreen(*VeltoSprite1, 120, -400, 30, "scr_clearhiscr", "clearhiscr", 255, true);
    VeltoSprite1->MoveAll(0.00001f);
    ArrangeLights(TLightLayout::Dialog);
}

void TForm1::LeaveClearScoresDialog() {
    TearDownMenuScreen();
    ArrangeLights(TLightLayout::Menu);
}

// The question shows over the high-score table's frame.
void TForm1::ClearScoresDialogFrame() {
    DropInQuestion();
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        LeaveState(TGameState::ClearScoresDialog);
        EnterState(TGameState::HighScores);
        return;
    }
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    DrawPicture("scr_hiscr", 75, 62);
    DrawPicture("mainback", 0, 0);
    if (MenuScreen)
        MenuScreen->Draw();
    DrawLights();
    VeltoGUI1->Paint();
    DrawCursor();
    VeltoScreen1->EndScene();
}

// The table goes back to its defaults in memory; the file keeps the old one until the next save.
void TForm1::ClearYesClick() {
    ResetHighScores();
    LeaveState(TGameState::ClearScoresDialog);
    PlayGameSound("check");
    EnterState(TGameState::HighScores);
}

void TForm1::ClearNoClick() {
    LeaveState(TGameState::ClearScoresDialog);
    PlayGameSound("check");
    EnterState(TGameState::HighScores);
}

void TForm1::EnterExitDialog() {
    Game.KeyPressed.fill(false);
    Game.GameState = TGameState::ExitDialog;
    BuildQuestionButtons(true, &TForm1::ExitYesClick, &TForm1::ExitNoClick);
    Game.Cursor = new TCursor(*VeltoSprite1);
    Game.StateTicks = 0;
    MenuScreen = new TMenuScreen(*VeltoSprite1, 120, -400, 20, "scr_ExitTheGame", "exitthegame", 255, true);
    VeltoSprite1->MoveAll(0.00001f);
    ArrangeLights(TLightLayout::Dialog);
}

void TForm1::LeaveExitDialog() {
    TearDownMenuScreen();
    ArrangeLights(TLightLayout::Menu);
}

void TForm1::ExitDialogFrame() {
    DropInQuestion();
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        LeaveState(TGameState::ExitDialog);
        EnterState(TGameState::MainMenu);
        return;
    }
    DrawMenuBackground();
    VeltoGUI1->Paint();
    DrawCursor();
    VeltoScreen1->EndScene();
}

// Closing the main window ends the message loop; the program then destroys the form and ends with
// status 0. The settings were written by the main menu's exit button.
void TForm1::ExitYesClick() {
    Host().App->Terminate();
}

void TForm1::ExitNoClick() {
    LeaveState(TGameState::ExitDialog);
    PlayGameSound("check");
    EnterState(TGameState::MainMenu);
}

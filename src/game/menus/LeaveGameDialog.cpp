#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/Hud.hpp"
#include "game/shell/TForm1.hpp"

// State 0: the question whether to leave the running game. Play stays frozen behind it: nothing of
// the stage moves while it is open, and Escape (or its No button) resumes play at the very frame it
// stopped, without entering play anew.

void TForm1::EnterLeaveGameDialog() {
    Game.KeyPressed.fill(false);
    Game.GameState = TGameState::LeaveDialog;
    BuildQuestionButtons(false, &TForm1::QuitGameClick, &TForm1::ResumeClick);
    // "No" is drawn over, and hovered before, "yes".
    Button1->BringToFront();
    Game.Cursor = new TCursor(*VeltoSprite1);
    Game.StateTicks = 0;
    MenuScreen = new TMenuScreen(*VeltoSprite1, 120, -400, 2000, "scr_exitgame", "menuexitgame", 255, true);
    // NOTE: the menu questions run one MoveAll here to place their new sprites; this one does not,
    // because it would move the frozen stage by a frame.
    for (int i = 0; i < 5; ++i)
        Lights[static_cast<size_t>(i)] = new TLight(*VeltoSprite1, 0, 0, i + 1);
    ArrangeLights(TLightLayout::Dialog);
}

void TForm1::LeaveLeaveGameDialog() {
    if (MenuScreen)
        MenuScreen->Kill();
    MenuScreen = nullptr;
    for (TLight*& light : Lights) {
        if (light)
            light->Kill();
        light = nullptr;
    }
    if (Game.Cursor)
        Game.Cursor->Kill();
    Game.Cursor = nullptr;
    VeltoSprite1->FreeDead();
    FreeGUIList();
}

// Run by the play timer: only the question's own pieces move.
void TForm1::LeaveGameDialogFrame() {
    DropInQuestion();
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        LeaveState(TGameState::LeaveDialog);
        // Back to play as it was: the play state is not entered anew.
        Game.GameState = TGameState::Play;
        return;
    }
    if (Game.Cursor)
        Game.Cursor->Move(0);
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    for (TLight* light : Lights) {
        if (light) {
            light->Move(0);
            light->Draw();
        }
    }
    VeltoGUI1->Paint();
    DrawCursor();
    DrawHUD();
    VeltoScreen1->EndScene();
}

void TForm1::ResumeClick() {
    LeaveState(TGameState::LeaveDialog);
    PlayGameSound("check");
    Game.GameState = TGameState::Play;
}

void TForm1::QuitGameClick() {
    QuitToMenu();
}

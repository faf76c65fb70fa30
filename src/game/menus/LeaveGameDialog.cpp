#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/Hud.hpp"
#include "game/shell/TForm1.hpp"

// State 0: the question whether to leave the running game. Play stays frozen behind it: nothing of
// the stage moves while it is open, and Escape (or its No button) resumes play at the very frame it
// stopped, without entering play anew.
//
// TODO: the Yes and No buttons, the lights and the cursor come with the GUI toolkit's menus.

void TForm1::EnterLeaveGameDialog() {
    Game.KeyPressed.fill(false);
    Game.GameState = TGameState::LeaveDialog;
    Game.StateTicks = 0;
    MenuScreen = new TMenuScreen(*VeltoSprite1, 120, -400, 2000, "scr_exitgame", "menuexitgame", 255, true);
    // NOTE: the other question dialogs run one MoveAll here to place their new sprites; this one does
    // not, because it would move the frozen stage by a frame.
}

void TForm1::LeaveLeaveGameDialog() {
    if (MenuScreen) MenuScreen->Kill();
    MenuScreen = nullptr;
    VeltoSprite1->FreeDead();
}

void TForm1::LeaveGameDialogFrame() {
    // The picture drops in from above and settles at 140 on the 23rd frame.
    if (Game.StateTicks >= 0 && Game.StateTicks < 200) {
        if (MenuScreen) MenuScreen->DropTo(140);
        Game.StateTicks = Game.StateTicks + 1;
    }
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        LeaveState(TGameState::LeaveDialog);
        // Back to play as it was: the play state is not entered anew.
        Game.GameState = TGameState::Play;
        return;
    }
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    DrawHUD();
    VeltoScreen1->EndScene();
}

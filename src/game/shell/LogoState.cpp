#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// State 2: the logo fades in over 254 frames and the menu follows after exactly 500 frames. Keys
// released meanwhile stay in KeyPressed for the main menu's entry to clear.

void TForm1::EnterLogo() {
    Game.GameState = TGameState::Logo;
    // The logo is not kept as the form's menu screen.
    new TMenuScreen(*VeltoSprite1, 220, 170, 20, "logo", "logo", 0, true);
    VeltoSprite1->MoveAll(0.00001f);
}

void TForm1::LeaveLogo() {
    KillAllSprites();
    VeltoSprite1->FreeDead();
    BuildMenuBackground(true);
}

void TForm1::LogoFrame() {
    if (Game.StateTicks > 30 && Game.StateTicks < 285) {
        if (TSprite* logo = VeltoSprite1->Items(0))
            logo->SetAlpha(logo->Alpha() + 1);
    }
    DrawEngineFrame();
    Game.StateTicks = Game.StateTicks + 1;
    if (Game.StateTicks == 500) {
        LeaveState(TGameState::Logo);
        EnterState(TGameState::MainMenu);
    }
}

#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoInput/TVeltoInput.hpp"
#include "engine/VeltoMusic/TVeltoMusic.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The menu frame: steps common to every menu state, around the frame of the current state.
void TForm1::VeltoTimer1Timer() {
    if (Game.MusicOn) VeltoMusic1->Update();
    VeltoSprite1->MoveAll(0.00001f);
    switch (Game.GameState) {
        case TGameState::Logo:
            LogoFrame();
            break;
        case TGameState::MainMenu:
            MainMenuFrame();
            break;
        default:
            break;
    }
    Game.MenuTicks = Game.MenuTicks + 1;
    if (Game.MenuTicks > 10) Game.MenuTicks = 0;
}

// The game frame: the states of a running game. None of them exists yet.
void TForm1::GameTimerTimer() {
    // The input devices are polled every game frame, though the game reads none of their states.
    VeltoInput1->Poll();
}

void TForm1::EnterState(TGameState state) {
    switch (state) {
        case TGameState::Logo:
            EnterLogo();
            break;
        case TGameState::MainMenu:
            EnterMainMenu();
            break;
        default:
            break;
    }
}

void TForm1::LeaveState(TGameState state) {
    switch (state) {
        case TGameState::Logo:
            LeaveLogo();
            break;
        case TGameState::MainMenu:
            LeaveMainMenu();
            break;
        default:
            break;
    }
}

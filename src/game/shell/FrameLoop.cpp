#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoMusic/TVeltoMusic.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The menu frame: steps common to every menu state, around the frame of the current state.
void TForm1::VeltoTimer1Timer() {
    if (MusicOn) VeltoMusic1->Update();
    VeltoSprite1->MoveAll(0.00001f);
    switch (GameState) {
        case 2:
            LogoFrame();
            break;
        default:
            break;
    }
    MenuTicks = MenuTicks + 1;
    if (MenuTicks > 10) MenuTicks = 0;
}

// The game frame: the states of a running game. None of them exists yet.
void TForm1::GameTimerTimer() {}

void TForm1::EnterState(int state) {
    switch (state) {
        case 2:
            EnterLogo();
            break;
        case 3:
            GameState = 3;
            break;
        default:
            break;
    }
}

void TForm1::LeaveState(int state) {
    switch (state) {
        case 2:
            LeaveLogo();
            break;
        default:
            break;
    }
}

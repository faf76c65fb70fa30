#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/TForm1.hpp"

// State 3, the main menu: the title over the turning space, the lights and the credits line.

void TForm1::EnterMainMenu() {
    Game.GameState = TGameState::MainMenu;
    MenuScreen = new TMenuScreen(*VeltoSprite1, 70, 60, 400, "name", "title", 255, true);
    Game.StateTicks = 0;
    Game.Cursor = new TCursor(*VeltoSprite1);
    VeltoSprite1->MoveAll(0.00001f);
    Game.KeyPressed.fill(false);
    Game.Stage = 1;
    Game.Score = 0;
    Game.Lives = 3;
}

void TForm1::LeaveMainMenu() {
    if (Game.Cursor)
        Game.Cursor->Kill();
    Game.Cursor = nullptr;
    if (MenuScreen)
        MenuScreen->Kill();
    MenuScreen = nullptr;
    VeltoSprite1->FreeDead();
}

void TForm1::MainMenuFrame() {
    if (Game.StateTicks >= 0 && Game.StateTicks <= 509)
        Game.StateTicks = Game.StateTicks + 1;
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    DrawPicture("mainback", 0, 0);
    DrawPicture("before", 0, 200);
    DrawLights();
    // The cursor comes before the credits line on this screen only.
    DrawCursor();
    DrawCredits();
    VeltoScreen1->EndScene();
}

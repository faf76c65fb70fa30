#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/menus/MenuControls.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/OnlineServices.hpp"
#include "game/shell/SettingsFile.hpp"
#include "game/shell/TForm1.hpp"

// State 3, the main menu: the title over the turning space, the lights and the credits line, and six
// buttons that slide in from the right one after another.

namespace {

// Each button starts 400 pixels right of its place (X = 700 - its width) and slides left while the
// screen's frame counter is inside its window.
struct TMainMenuSlide {
    int First, Last, Step;
};
constexpr TMainMenuSlide kSlides[6] = {{1, 79, 15},   {11, 109, 25}, {21, 139, 25},
                                       {31, 179, 25}, {41, 209, 30}, {51, 239, 25}};

}  // namespace

void TForm1::EnterMainMenu() {
    Game.GameState = TGameState::MainMenu;
    MenuScreen = new TMenuScreen(*VeltoSprite1, 70, 60, 400, "name", "title", 255, true);
    Game.StateTicks = 0;
    Game.Cursor = new TCursor(*VeltoSprite1);
    VeltoSprite1->MoveAll(0.00001f);
    Game.KeyPressed.fill(false);

    CreateGUIList();
    auto add = [this](const char* image, int y, void (TForm1::*handler)()) {
        TVeltoButton& button = AddMenuButton(*GUIList, image, 0, y,
                                             [this, handler](TVeltoGUIComponent&) { (this->*handler)(); });
        button.SetX(1100 - button.Width);
        return &button;
    };
    Button1 = add("b_stgame", 185, &TForm1::NewGameClick);
    Button2 = add("b_opt", 245, &TForm1::OptionsClick);
    Button3 = add("b_hiscr", 305, &TForm1::HighScoresClick);
    Button4 = add("b_help", 365, &TForm1::HelpClick);
    Button5 = add("b_visit", 425, &TForm1::VisitClick);
    Button6 = add("b_exit", 485, &TForm1::ExitClick);

    Game.Stage = 1;
    Game.Score = 0;
    Game.Lives = 3;
}

void TForm1::LeaveMainMenu() {
    TearDownMenuScreen();
}

void TForm1::MainMenuFrame() {
    TVeltoButton* buttons[6] = {Button1, Button2, Button3, Button4, Button5, Button6};
    for (int i = 0; i < 6; ++i) {
        const TMainMenuSlide& slide = kSlides[i];
        if (buttons[i] && Game.StateTicks >= slide.First && Game.StateTicks <= slide.Last)
            SlideLeft(*buttons[i], 700 - buttons[i]->Width, slide.Step);
    }
    if (Game.StateTicks >= 0 && Game.StateTicks <= 509)
        Game.StateTicks = Game.StateTicks + 1;
    // Escape asks whether to end the game rather than ending it.
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        LeaveState(TGameState::MainMenu);
        EnterState(TGameState::ExitDialog);
        return;
    }
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    DrawPicture("mainback", 0, 0);
    DrawPicture("before", 0, 200);
    DrawLights();
    VeltoGUI1->Paint();
    // The cursor comes before the credits line on this screen only.
    DrawCursor();
    DrawCredits();
    VeltoScreen1->EndScene();
}

void TForm1::NewGameClick() {
    NewGame();
}

void TForm1::OptionsClick() {
    LeaveState(TGameState::MainMenu);
    PlayGameSound("check");
    EnterState(TGameState::Options);
}

void TForm1::HighScoresClick() {
    LeaveState(TGameState::MainMenu);
    PlayGameSound("check");
    EnterState(TGameState::HighScores);
}

void TForm1::HelpClick() {
    LeaveState(TGameState::MainMenu);
    PlayGameSound("check");
    EnterState(TGameState::Help);
}

// The web site opens in the browser; the menu stays.
void TForm1::VisitClick() {
    OpenWebSite();
    PlayGameSound("check");
}

// The settings reach the file here: the exit question's Yes ends the game without saving again.
void TForm1::ExitClick() {
    SaveConfig();
    LeaveState(TGameState::MainMenu);
    PlayGameSound("check");
    EnterState(TGameState::ExitDialog);
}

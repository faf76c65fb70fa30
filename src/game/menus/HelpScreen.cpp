/*
 * Runs the help screen. Entering builds three buttons below the window and a page picture. Each
 * frame slides the buttons up and draws the page over the menu background, and the button handlers
 * page through four pictures. HelpPage (1 to 4) is the state the next and previous handlers read
 * and step. Page 3 also has prize sprites, created on arriving there and killed on leaving it by
 * any route, Escape and the back button included.
 */
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/menus/MenuControls.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuPriz.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// State 5, the help pages: four pictures paged with "next" and "previous"; page 3 shows the prizes
// themselves beside their descriptions.

namespace {

// Indexed by page minus one, so ShowHelpPage takes 1 to 4.
const char* const kHelpPages[4] = {"scr_help", "scr_help2", "scr_help3", "scr_help4"};

}  // namespace

void TForm1::EnterHelp() {
    Game.KeyPressed.fill(false);
    HelpPage = 1;
    Game.GameState = TGameState::Help;
    CreateGUIList();
    // Every button sits at Y 650; the lambda binds a member handler through a pointer-to-member,
    // so each click calls it on this form.
    auto add = [this](const char* image, int x, void (TForm1::*handler)()) {
        return &AddMenuButton(*GUIList, image, x, 650,
                              [this, handler](TVeltoGUIComponent&) { (this->*handler)(); });
    };
    Button1 = add("b_back", 585, &TForm1::HelpBackClick);
    Button2 = add("b_next", 350, &TForm1::HelpNextClick);
    Button3 = add("b_prev", 80, &TForm1::HelpPrevClick);
    MenuScreen = new TMenuScreen(*VeltoSprite1, 50, 20, 20, "scr_help", "scr_Help", 255, true);
    Game.Cursor = new TCursor(*VeltoSprite1);
    Game.StateTicks = 0;
    VeltoSprite1->MoveAll(0.00001f);
}

void TForm1::LeaveHelp() {
    TearDownMenuScreen();
}

void TForm1::HelpFrame() {
    // Over the first 200 frames each button moves up 15 a frame from 650 to 515: nine steps land
    // exactly, after which SlideUp leaves it there.
    if (Game.StateTicks < 200) {
        for (TVeltoButton* button : {Button1, Button2, Button3}) {
            if (button)
                SlideUp(*button, 515, 15);
        }
        Game.StateTicks = Game.StateTicks + 1;
    }
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        // The prizes are not part of the menu screen's teardown, so they are killed here before
        // leaving.
        KillHelpPrizes();
        LeaveState(TGameState::Help);
        EnterState(TGameState::MainMenu);
        return;
    }
    DrawMenuBackground();
    // The page shows above "mainback", which covers the sprites.
    if (MenuScreen)
        MenuScreen->Draw();
    VeltoGUI1->Paint();
    DrawMenuEnding();
}

// Shows a page's picture at that picture's size.
void TForm1::ShowHelpPage(int page) {
    if (MenuScreen)
        SetSpriteImage(*MenuScreen, kHelpPages[page - 1]);
}

// The seven prizes beside their descriptions on page 3, by type.
void TForm1::CreateHelpPrizes() {
    struct TPlace {
        int Type;
        int X, Y;
    };
    static constexpr TPlace kPlaces[] = {
        {1, 125, 198}, {2, 125, 263}, {3, 125, 330}, {4, 410, 190},
        {5, 410, 263}, {6, 410, 330}, {7, 240, 416},
    };
    // Each prize is a new sprite held by the sprite list; KillHelpPrizes later removes them from
    // it.
    for (const TPlace& place : kPlaces)
        new TMenuPriz(*VeltoSprite1, place.X, place.Y, 55, place.Type);
}

void TForm1::HelpBackClick() {
    LeaveState(TGameState::Help);
    KillHelpPrizes();
    PlayGameSound("check");
    EnterState(TGameState::MainMenu);
}

void TForm1::HelpNextClick() {
    PlayGameSound("check");
    // HelpPage names the page shown before the click; going from page 2 to 3 adds the prizes and
    // from 3 to 4 removes them.
    switch (HelpPage) {
        case 1:
            ShowHelpPage(2);
            break;
        case 2:
            ShowHelpPage(3);
            CreateHelpPrizes();
            break;
        case 3:
            KillHelpPrizes();
            ShowHelpPage(4);
            break;
        default:
            // The last page: the click only sounds.
            return;
    }
    // Reached only when a page changed, so HelpPage stops at 4.
    HelpPage = HelpPage + 1;
}

void TForm1::HelpPrevClick() {
    // Mirrors HelpNextClick: leaving page 3 kills the prizes and coming back from page 4 recreates
    // them. On page 1, HelpPage stays at 1.
    switch (HelpPage) {
        case 2:
            ShowHelpPage(1);
            break;
        case 3:
            KillHelpPrizes();
            ShowHelpPage(2);
            break;
        case 4:
            CreateHelpPrizes();
            ShowHelpPage(3);
            break;
        default:
            // The first page: the click only sounds.
            PlayGameSound("check");
            return;
    }
    HelpPage = HelpPage - 1;
    PlayGameSound("check");
}

/*
 * Runs the local high-score screen. Entering builds three buttons outside the window and a table
 * frame sprite. Each frame slides the buttons in, draws the scores and watches Escape. The
 * handlers lead to the clear-scores question, the main menu or the world table. The frame sprite
 * is not kept in MenuScreen, so leaving finds and kills it by name before the common teardown.
 */
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/menus/MenuControls.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/OnlineServices.hpp"
#include "game/shell/TForm1.hpp"

// State 7, the local high-score table, with the way to clear it and to the world table.

void TForm1::EnterHighScores() {
    Game.KeyPressed.fill(false);
    Game.GameState = TGameState::HighScores;
    CreateGUIList();
    auto add = [this](const char* image, int x, int y, void (TForm1::*handler)()) {
        return &AddMenuButton(*GUIList, image, x, y,
                              [this, handler](TVeltoGUIComponent&) { (this->*handler)(); });
    };
    // Buttons 1 and 2 start at X -200 and button 3 at 1000, all outside the window, and then slide
    // in.
    Button1 = add("b_clrhiscr", -200, 480, &TForm1::ClearScoresClick);
    Button2 = add("b_viewwhiscr", -200, 520, &TForm1::WorldScoresClick);
    Button3 = add("b_back1", 1000, 515, &TForm1::ScoresBackClick);
    VeltoFont1->SetFont("Impact", 45, 0);
    VeltoFont1->Red = 255;
    VeltoFont1->Green = 255;
    VeltoFont1->Blue = 255;
    // The table's frame lies among the sprites, under "mainback"; leaving finds it by its name.
    new TMenuScreen(*VeltoSprite1, 75, 62, 20, "scr_hiscr", "scrHiscr", 255, true);
    Game.Cursor = new TCursor(*VeltoSprite1);
    Game.StateTicks = 0;
    VeltoSprite1->MoveAll(0.00001f);
}

void TForm1::LeaveHighScores() {
    for (TSprite* sprite : VeltoSprite1->SpriteList()) {
        if (sprite->Name() == "scrHiscr")
            sprite->Kill();
    }
    TearDownMenuScreen();
}

void TForm1::HighScoresFrame() {
    // Button 1 goes right by 25 from -200: after 14 steps it is at 150, past 138, and the 15th
    // step sets 138.
    if (Game.StateTicks < 200) {
        if (Button1)
            SlideRight(*Button1, 138, 25);
        if (Button2)
            SlideRight(*Button2, 90, 25);
        if (Button3)
            SlideLeft(*Button3, 585, 35);
        Game.StateTicks = Game.StateTicks + 1;
    }
    if (Game.KeyPressed[VK::Escape]) {
        PlayGameSound("check2");
        Game.KeyPressed[VK::Escape] = false;
        LeaveState(TGameState::HighScores);
        EnterState(TGameState::MainMenu);
        return;
    }
    DrawMenuBackground();
    VeltoGUI1->Paint();
    // The scores are drawn after the buttons, on top of them.
    DrawHighScores();
    DrawMenuEnding();
}

void TForm1::ClearScoresClick() {
    LeaveState(TGameState::HighScores);
    PlayGameSound("check");
    EnterState(TGameState::ClearScoresDialog);
}

void TForm1::WorldScoresClick() {
    // The state does not change; the table screen keeps running.
    OpenWorldScores();
    PlayGameSound("check");
}

void TForm1::ScoresBackClick() {
    LeaveState(TGameState::HighScores);
    PlayGameSound("check");
    EnterState(TGameState::MainMenu);
}

#include <string>

#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/player/PrizeSlots.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TShleif.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/OnlineServices.hpp"
#include "game/shell/TForm1.hpp"

// State 13, game over. The stage stays frozen where the last life was lost (nothing moves: this state
// runs no MoveAll). The score picture drops in over the hidden stage; after 300 frames it becomes the
// "you lose" picture and the name entry opens, then the question whether to send the score, whose
// buttons lead back to the menus (GameOverQuestion.cpp).

namespace {

// Shows another picture on the message sprite, taking that picture's size.
void ChangePicture(TMenuScreen& screen, const std::string& name) {
    if (TImageListItem* item = GameImage(name))
        screen.SetImage(item);
}

}  // namespace

// The ship enters this state from its damage routine, having set NameEntryActive and StateTicks 0.
void TForm1::EnterGameOver() {
    Recording->FinishAtGameOver(Settings.Path());
    Game.KeyPressed.fill(false);
    SwitchMusic("gamemusic", "losemusic");
    // The settings file pads the name with "%".
    while (!Game.PlayerName.empty() && Game.PlayerName.back() == '%')
        Game.PlayerName.pop_back();
    Game.GameState = TGameState::GameOver;
    Game.CaretTicks = 0;
    BuildGameOverQuestion();

    Game.Cursor = new TCursor(*VeltoSprite1);
    Game.Cursor->Visible = false;
    // The face of the score under the name entry.
    VeltoFont1->SetFont("DS Crystal", 27, 0);
    VeltoFont1->Red = 30;
    VeltoFont1->Green = 30;
    VeltoFont1->Blue = 30;

    CreateLights();
    ArrangeLights(TLightLayout::Dialog);

    // The stage stays behind the picture, without the ship and the HUD.
    HidePrizeSlots();
    if (TPlayer* ship = Game.Player) {
        ship->Visible = false;
        ship->Shield->Visible = false;
        ship->Gun->Visible = false;
        ship->Trail->Visible = false;
        ship->Collidable = false;
    }
    if (TBlood* bar = Game.HealthBar) {
        bar->Visible = false;
        bar->Back->Visible = false;
    }

    MenuScreen = new TMenuScreen(*VeltoSprite1, 120, -400, 2000, "scr_gameover", "yourscoreis", 255, true);
    Game.StateTicks = 0;
    Game.GameOverIntro = true;
}

// The screen's own objects; the frozen stage goes with the play state's leave routine.
void TForm1::LeaveGameOver() {
    if (MenuScreen)
        MenuScreen->Kill();
    MenuScreen = nullptr;
    KillLights();
    if (Game.Cursor)
        Game.Cursor->Kill();
    Game.Cursor = nullptr;
    VeltoSprite1->FreeDead();
    FreeGameOverQuestion();
}

// One frame, in the game's order (a list of steps, kept whole).
void TForm1::GameOverFrame() {
    // The picture phase: the lights stay dark while the score picture drops in and settles at 180.
    if (Game.GameOverIntro && Game.StateTicks >= 0 && Game.StateTicks < 300) {
        for (TLight* light : Lights) {
            if (light)
                light->Visible = false;
        }
        if (MenuScreen)
            MenuScreen->DropTo(180);
        Game.StateTicks = Game.StateTicks + 1;
    }

    if (Game.GameOverIntro && Game.StateTicks == 300) {
        if (MenuScreen) {
            MenuScreen->SetY(140);
            ChangePicture(*MenuScreen, "scr_youlose");
        }
        Game.GameOverIntro = false;
        OpenGameOverQuestion();
    }

    if (Game.NameEntryActive && !Game.GameOverIntro) {
        if (Game.StateTicks == 0)
            Game.StateTicks = 1;
        GameOverQuestionStep();
    }

    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    if (Game.Cursor)
        Game.Cursor->Move(0.0001f);
    VeltoSprite1->DrawAll();
    if (!Game.GameOverIntro) {
        for (TLight* light : Lights) {
            if (!light)
                continue;
            light->Move(0);
            light->Draw();
        }
    }
    // The question's buttons may end the screen here; the frame ends on the next screen's objects.
    VeltoGUI1->Paint();
    DrawCursor();
    if (Game.NameEntryActive && !Game.GameOverIntro) {
        const std::string score = std::to_string(Game.Score);
        VeltoFont1->TextOut(385 - VeltoFont1->TextWidth(score) / 2, 225, score);
    }
    VeltoScreen1->EndScene();
}

void TForm1::GameOverToMenu() {
    SwitchMusic("losemusic", "menumusic");
    ReturnFromGameOver();
}

void TForm1::GameOverSendScore() {
    SwitchMusic("losemusic", "menumusic");
    PlayGameSound("check");
    ReturnFromGameOver();
    // Last: it blocks until the score server answers or the requests time out.
    SubmitScore();
}

void TForm1::ReturnFromGameOver() {
    LeaveState(TGameState::GameOver);
    LeaveState(TGameState::Play);
    // A new entry reaches the settings file at once: a crash or a closed window must not lose it.
    const bool entered = EnterHighScore();
    if (entered)
        SaveSettingChanges(false);
    SwitchPictureFile("Data\\data.oil");
    // Game timer off first: switching the idle hook the other way round would leave none.
    GameTimer->SetEnabled(false);
    VeltoTimer1->SetEnabled(true);
    BuildMenuBackground();
    EnterState(entered ? TGameState::HighScores : TGameState::MainMenu);
}

#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/PrizeSlots.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/THyper.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TShleif.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// State 15, stage complete: the message drops in, the ship flies up into the streak and fades out
// near the top; once it is well above the screen the stage is torn down and the next one's intro
// begins. Nothing is in control of the player; the rest of the stage moves on around the ship.

// Entered by the ship from inside its move, when the stage's distance is done.
void TForm1::EnterStageComplete() {
    TPlayer& ship = *Game.Player;
    Game.KeyHeld.fill(false);
    Game.KeyPressed.fill(false);

    HidePrizeSlots();
    Game.Blinking = false;
    ship.Visible = true;
    ship.ScrollSpeed = 1.0;
    ship.Shield->Visible = false;
    Game.HealthBar->Visible = false;
    Game.HealthBar->Back->Visible = false;

    // The next stage starts with the health this one ends with.
    PlayerHealth = ship.Health;
    Game.ShieldOn = false;

    Hyper = new THyper(*VeltoSprite1, ship.X() + ship.Width() / 2.0, 0);
    SetSpriteImage(*ship.Trail, "shleifnitro");

    Game.GameState = TGameState::StageComplete;
    PlayGameSound("stagecompl");
    MenuScreen = new TMenuScreen(*VeltoSprite1, 120, -400, 2000, "scr_levcompl", "levelcompl", 255, true);
    Game.StateTicks = 0;
    ship.ScrollDX = 0;
}

// The message picture only; the stage goes when the next intro starts.
void TForm1::LeaveStageComplete() {
    if (MenuScreen)
        MenuScreen->Kill();
    MenuScreen = nullptr;
    VeltoSprite1->FreeDead();
}

// One frame, in the game's order (a list of steps, kept whole).
void TForm1::StageCompleteFrame() {
    TPlayer& ship = *Game.Player;
    ship.SetY(ship.Y() - 1);

    if (Game.StateTicks >= 0 && Game.StateTicks < 300) {
        // The message drops in and settles at 180 on its 25th frame.
        if (MenuScreen)
            MenuScreen->DropTo(180);
        if (Hyper && Hyper->Alpha() < 128)
            Hyper->SetAlpha(Hyper->Alpha() + 1);
        Game.StateTicks = Game.StateTicks + 1;
    }

    // Near the top the ship fades out, the trail at half the pace.
    if (ship.Y() > 1 && ship.Y() < 120 && ship.Alpha() > 2) {
        ship.SetAlpha(ship.Alpha() - 2);
        ship.Gun->SetAlpha(ship.Gun->Alpha() - 2);
        ship.Trail->SetAlpha(ship.Trail->Alpha() - 1);
    }

    VeltoSprite1->FreeDead();
    VeltoSprite1->MoveAll(1.0f);
    DrawEngineFrame();

    if (Game.StateTicks == 300) {
        LeaveState(TGameState::StageComplete);
        Game.StateTicks = 301;
    }

    if (Game.StateTicks >= 301 && ship.Y() < -150) {
        if (Hyper)
            Hyper->Kill();
        Hyper = nullptr;
        LeaveState(TGameState::Play);
        Game.Stage = Game.Stage + 1;
        EnterState(TGameState::StageIntro);
    }
}

#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/enemies/EnemySeriesFactory.hpp"
#include "game/enemies/GroundStream.hpp"
#include "game/enemies/IslandVolley.hpp"
#include "game/enemies/LastWallFactory.hpp"
#include "game/enemies/StageSetup.hpp"
#include "game/feedback/FeedbackDrawing.hpp"
#include "game/feedback/PlayCues.hpp"
#include "game/feedback/TPlayFeedback.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/Hud.hpp"
#include "game/shell/TForm1.hpp"

// State 12, play. The stage intro has left the ship, its health bar, the space layers and the
// planets behind; entering play starts the stage's progress and its enemy side.

void TForm1::EnterPlay() {
    Game.KeyPressed.fill(false);
    Game.GameState = TGameState::Play;
    // The face of the captions.
    VeltoFont1->SetFont("DS Crystal", 16, 0);
    VeltoFont1->Red = 200;
    VeltoFont1->Green = 200;
    VeltoFont1->Blue = 200;
    if (Game.Player)
        Game.Player->Distance = 0;
    PrizeSlotCount = 0;
    // The first shot of a stage needs no waiting.
    Game.FireCooldown = 300;
    Game.FireSide = true;
    Game.LastWall = CreateLastWall(*VeltoSprite1, 850);
    if (TBlood* bar = Game.HealthBar) {
        bar->Visible = true;
        if (bar->Back)
            bar->Back->Visible = true;
    }
    Series = CreateEnemySeries(*VeltoSprite1);
    SetupStage();
    PlaceGroundRow();
    Feedback->Clear();
    if (!m_classicLook)
        SetUpPopupFont(*PopupFont);
}

void TForm1::UseClassicLook(bool classic) {
    m_classicLook = classic;
    ListenToCues(classic ? nullptr : Feedback.get());
}

// Everything of the stage goes; the next intro builds it anew.
void TForm1::LeavePlay() {
    KillAllSprites();
    VeltoSprite1->FreeDead();
    Game.Player = nullptr;
    Game.HealthBar = nullptr;
    Game.LastWall = nullptr;
    Game.CurrentStation = nullptr;
    Game.CurrentMegaStation = nullptr;
    Hyper = nullptr;
    Series = nullptr;
    MenuScreen = nullptr;
}

// One play frame, in the game's order. Sprites are drawn before they are collided and moved, so every
// frame shows the positions of the previous frame's moves.
void TForm1::PlayFrame() {
    // Escape ends the frame here: the leave dialog takes over with everything as it is.
    if (!Game.Player || !PlayerControlStep(*this))
        return;

    Feedback->Step();
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoSprite1->FreeDead();
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    if (!m_classicLook)
        DrawFeedback(*Feedback, *VeltoScreen1, *PopupFont, Game.Player);
    VeltoSprite1->CollideAll();
    VeltoSprite1->MoveAll(1.0f);

    // The island group's volleys. A period of 0 (no stage set up) never fires.
    if (Game.Island.Active) {
        Game.Island.FireCounter = Game.Island.FireCounter + 1;
        if (IslandFirePeriod > 0 && Game.Island.FireCounter % IslandFirePeriod == 0) {
            FireIslandCannons(Game.Island);
            Game.Island.FireCounter = 0;
        }
    }

    DrawPrizeCounters();
    DrawHUD();
    VeltoScreen1->EndScene();
}

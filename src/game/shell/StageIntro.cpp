#include <string>

#include "engine/Core/Platform/FontSystem.hpp"
#include "engine/Core/Random.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/THyper.hpp"
#include "game/player/TMore.hpp"
#include "game/player/TPlanet.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TShleif.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// State 14, the stage intro: 750 frames counted by MenuTicks. The streak fades in, the ship rises
// out of it from below the screen and fades in, "begin" sounds at frame 540 and the stage caption
// shows on frames 541 .. 739 while the streak fades out again; then play starts.

namespace {

// The ship's centre, where the hyperspace streak is centred.
double ShipCentreX(const TPlayer& ship) {
    return ship.X() + ship.Width() / 2.0;
}

}  // namespace

// The steps in the game's order; the stage's scenery and ship are made here, the enemy side by play.
void TForm1::EnterStageIntro() {
    TVeltoSprite& engine = *VeltoSprite1;
    Game.GameState = TGameState::StageIntro;

    for (int y : {0, -599, -1198})
        new TMore(engine, -209, y, 0);
    new TMore(engine, -309, 0, 2);
    new TMore(engine, -239, -599, 2);
    new TMore(engine, -239, -1198, 2);

    // The stage caption speaks in the same heavy display face as the stage-complete message that
    // ends the stage ("Impact" is that face's name in the game's fonts), bold like it.
    VeltoFont1->SetFont("Impact", 35, FontStyle::Bold);
    VeltoFont1->Red = 255;
    VeltoFont1->Green = 255;
    VeltoFont1->Blue = 255;

    // The bar shows from the play state's entry on.
    Game.HealthBar = new TBlood(engine);
    Game.HealthBar->Visible = false;
    Game.HealthBar->Back->Visible = false;

    // Below the bottom edge, unseen until it rises.
    auto* ship = new TPlayer(engine, StageProgress, 350, 600);
    Game.Player = ship;
    ship->SetAlpha(0);
    ship->Gun->SetAlpha(0);
    ship->Trail->SetAlpha(0);
    TBlood::ShowHealth(ship->Health);

    Hyper = new THyper(engine, ShipCentreX(*ship), 400);

    for (int i = 0; i < 2; ++i) {
        const int x = Random(900) - 100;
        const int y = -Random(600) - 600;
        new TPlanet(engine, x, y);
    }

    Game.FireCooldown = 300;
    Game.FireSide = true;
    Game.MenuTicks = 0;
    Game.KeyPressed.fill(false);
}

// One intro frame, in the game's order (a list of steps, kept whole).
void TForm1::StageIntroFrame() {
    const int t = Game.MenuTicks;
    TPlayer* ship = Game.Player;

    if (t > 0 && t < 127 && Hyper)
        Hyper->SetAlpha(Hyper->Alpha() + 1);

    // The ship rises 254 pixels, from 600 to 346, fading in; the trail at half the pace.
    if (t > 150 && t < 405 && ship) {
        ship->SetAlpha(ship->Alpha() + 1);
        ship->Gun->SetAlpha(ship->Gun->Alpha() + 1);
        if (t % 2 == 0)
            ship->Trail->SetAlpha(ship->Trail->Alpha() + 1);
        ship->SetY(ship->Y() - 1);
    }

    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->FreeDead();
    VeltoSprite1->DrawAll();
    VeltoSprite1->MoveAll(1.0f);

    if (t == 540)
        PlayGameSound("begin");

    if (t > 540 && t < 740) {
        if (t > 543 && t < 670 && Hyper)
            Hyper->SetAlpha(Hyper->Alpha() - 1);
        // On a dark rim: the caption crosses the bright hyperspace streak.
        VeltoFont1->TextOutOutlined(330, 260, "Stage " + std::to_string(Game.Stage), 0xC0000008u, 2);
    }

    VeltoScreen1->EndScene();

    Game.MenuTicks = t + 1;
    if (Game.MenuTicks == 750) {
        if (Hyper)
            Hyper->Kill();
        Hyper = nullptr;
        LeaveState(TGameState::StageIntro);
        EnterState(TGameState::Play);
    }
}

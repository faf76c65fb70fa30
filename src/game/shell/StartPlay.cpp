#include "game/shell/StartPlay.hpp"

#include "engine/Core/Random.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoSound3D/TModListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TMore.hpp"
#include "game/player/TPlanet.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TShleif.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

void SwitchMusic(TForm1& form, const char* stop, const char* start) {
    if (!Game.MusicOn) return;
    if (TModListItem* module = form.Sound3D->ModList().Find(stop)) module->Stop();
    if (TModListItem* module = form.Sound3D->ModList().Find(start)) module->Play();
}

}  // namespace

void StartPlayDirectly(TForm1& form, int stage) {
    TVeltoSprite& engine = *form.VeltoSprite1;
    form.LeaveState(Game.GameState);
    for (int i = 0; i < engine.Count(); ++i) engine.Items(i)->Kill();
    engine.FreeDead();
    // The menu scenery went with the sprites.
    form.MenuScreen = nullptr;
    form.Lights.fill(nullptr);
    form.RunningString = nullptr;
    Game.Cursor = nullptr;
    Game.KeyPressed.fill(false);

    // What a new game sets.
    SwitchMusic(form, "menumusic", "gamemusic");
    form.PlayerHealth = 100;
    Game.Lives = 3;
    Game.Score = 0;
    Game.Stage = stage;
    form.VeltoTimer1->SetEnabled(false);
    form.GameTimer->SetEnabled(true);
    form.SeriesBand1 = 600;
    form.SeriesBand2 = 960;
    form.VeltoImageList1->ImageList().Clear();
    form.VeltoImageList1->ImageList().LoadFromFile("Data\\data1.oil");
    form.VeltoImageList1->InitTextures();

    // What the stage intro builds, as it stands when the intro ends.
    for (int y : {0, -599, -1198}) new TMore(engine, -209, y, 0);
    new TMore(engine, -309, 0, 2);
    new TMore(engine, -239, -599, 2);
    new TMore(engine, -239, -1198, 2);
    form.VeltoFont1->SetFont("DS Crystal", 35, 0);
    form.VeltoFont1->Red = 255;
    form.VeltoFont1->Green = 255;
    form.VeltoFont1->Blue = 255;
    // The bar shows from the play state's entry on.
    Game.HealthBar = new TBlood(engine);
    Game.HealthBar->Visible = false;
    Game.HealthBar->Back->Visible = false;
    auto* ship = new TPlayer(engine, 350, 600);
    Game.Player = ship;
    TBlood::ShowHealth(ship->Health);
    for (int i = 0; i < 2; ++i) {
        const int x = Random(900) - 100;
        const int y = -Random(600) - 600;
        new TPlanet(engine, x, y);
    }
    // The intro fades the ship and its gun in over 254 frames and the trail over half as many, while
    // the ship rises from 600 to 346.
    ship->SetY(346);
    ship->SetAlpha(254);
    ship->Gun->SetY(346);
    ship->Gun->SetAlpha(254);
    ship->Trail->SetAlpha(127);
    Game.FireCooldown = 300;
    Game.FireSide = true;
    Game.MenuTicks = 0;
    Game.KeyPressed.fill(false);

    form.EnterState(TGameState::Play);
}

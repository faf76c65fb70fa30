#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/player/TRunningString.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// From the main menu to the first stage's intro, in the game's order. Game.Stage is 1 here: the main
// menu's entry set it.
void TForm1::NewGame() {
    // First: the replay starts from the generator and the values as the game found them.
    Recording->Begin(*this);
    Game.KeyPressed.fill(false);
    LeaveState(TGameState::MainMenu);
    PlayGameSound("check");
    SwitchMusic("menumusic", "gamemusic");

    // The rest of the menu scenery goes (the title and the cursor went with the menu).
    for (int i = 0; i < VeltoSprite1->Count(); ++i) {
        TSprite* sprite = VeltoSprite1->Items(i);
        if (sprite->Name() == "titlespace" || sprite->Name() == "planet")
            sprite->Kill();
    }
    KillLights();
    if (RunningString)
        RunningString->Kill();
    RunningString = nullptr;
    VeltoSprite1->FreeDead();

    PlayerHealth = 100;
    Game.Lives = 3;
    Game.Score = 0;
    // Menu timer off first: switching the idle hook the other way round would leave none.
    VeltoTimer1->SetEnabled(false);
    GameTimer->SetEnabled(true);
    // The movement-kind bands start wide; every stage's set-up narrows them from here.
    SeriesBand1 = 600;
    SeriesBand2 = 960;
    SwitchPictureFile("Data\\data1.oil");
    EnterState(TGameState::StageIntro);
}

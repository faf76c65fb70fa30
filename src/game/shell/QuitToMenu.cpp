#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// From the in-game leave dialog straight back to the main menu; the score of the game is not entered
// in the table. The steps in the game's order: here the timers switch last.
void TForm1::QuitToMenu() {
    Recording->Finish(TReplayEndKind::Left);
    SwitchMusic("gamemusic", "menumusic");
    LeaveState(TGameState::LeaveDialog);
    LeaveState(TGameState::Play);
    SwitchPictureFile("Data\\data.oil");
    BuildMenuBackground();
    EnterState(TGameState::MainMenu);
    GameTimer->SetEnabled(false);
    VeltoTimer1->SetEnabled(true);
}

#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The routines of the screens that are not in the game yet. Each moves to its screen's own file when
// the screen lands; until then they do nothing.

// TODO: the stage flow: game over with the name entry, the stage intro, stage complete. Until it
// lands play starts through StartPlayDirectly, a finished stage plays on and the last life lost
// leaves the game running.
void TForm1::EnterGameOver() {}
void TForm1::LeaveGameOver() {}
void TForm1::GameOverFrame() {}
void TForm1::EnterStageIntro() {}
void TForm1::StageIntroFrame() {}
void TForm1::EnterStageComplete() {}
void TForm1::LeaveStageComplete() {}
void TForm1::StageCompleteFrame() {}

#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The routines of the screens that are not in the game yet. Each moves to its screen's own file when
// the screen lands; until then they do nothing.

// TODO: help pages, options, high scores and the two menu dialogs.
void TForm1::EnterHelp() {}
void TForm1::LeaveHelp() {}
void TForm1::HelpFrame() {}
void TForm1::EnterOptions() {}
void TForm1::LeaveOptions() {}
void TForm1::OptionsFrame() {}
void TForm1::EnterHighScores() {}
void TForm1::LeaveHighScores() {}
void TForm1::HighScoresFrame() {}
void TForm1::EnterClearScoresDialog() {}
void TForm1::LeaveClearScoresDialog() {}
void TForm1::ClearScoresDialogFrame() {}
void TForm1::EnterExitDialog() {}
void TForm1::LeaveExitDialog() {}
void TForm1::ExitDialogFrame() {}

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

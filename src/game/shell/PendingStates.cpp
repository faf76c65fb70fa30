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

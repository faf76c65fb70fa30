#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The game-over screen's name entry and its question whether to send the score: the one piece of
// the game-over screen that needs the GUI toolkit's menus.
//
// TODO: the hidden Yes and No buttons and the name edit box (Build, Free), the edit box shown and
// focused when the picture has settled (Open), the name entry's caret, Backspace and Enter with the
// switch to the "scr_send" question (Step). Until they come, the screen goes back to the menus as
// soon as its picture phase is over, as if No had been clicked: the score still enters the local
// table.

void TForm1::BuildGameOverQuestion() {}

void TForm1::OpenGameOverQuestion() {
    Game.NameEntryActive = false;
    GameOverToMenu();
}

void TForm1::GameOverQuestionStep() {}

void TForm1::FreeGameOverQuestion() {}

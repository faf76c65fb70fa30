#pragma once

#include "game/replay/file/TReplay.hpp"

class TForm1;

// The values a replay's start holds (TReplayStart), read from and put back into the running game.
// Two moments: when a new game begins (before NewGame's first step), and when its first game-timer
// step begins (the menu frame that pressed the start button runs on in between and moves the intro's
// frame counter and, possibly, the generator).

// Reads the generator and the values a new game does not reset; the first-step fields are left as
// they are.
void CaptureNewGameValues(TForm1& form, TReplayStart& start);
void CaptureFirstStepValues(TReplayStart& start);

// Puts back what the capture read. The pointer goes where it was through the window (a mouse move the
// menu screen sees).
void RestoreNewGameValues(TForm1& form, const TReplayStart& start);
void RestoreFirstStepValues(const TReplayStart& start);

#pragma once

class TForm1;

// The ship's control step, run by the play state at the start of every frame, before the screen is
// cleared and the engine runs. Reads the key tables (Game.KeyHeld, Game.KeyPressed) and acts on
// Game.Player, which must exist.
//
// Returns false when Escape was released: the step has then entered the in-game leave dialog and the
// frame must end at once, leaving the play objects as they are.
bool PlayerControlStep(TForm1& form);

#pragma once

#include <string>

// A box for an error that stops the program before it has a window (no game data): the player who
// started it from the desktop sees no terminal. Shown without starting SDL, so no signal handler of
// SDL's is installed and SIGTERM or SIGINT end the process while the box is open. Returns at once
// where no display can show it.
void ShowStartupErrorBox(const std::string& caption, const std::string& text);

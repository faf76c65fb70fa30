#pragma once

#include <string>

#include "game/menus/TextFit.hpp"

class TVeltoFont;

// Where the credits line starts on every menu screen.
constexpr int kCreditsX = 330;
constexpr int kCreditsY = 18;
// Where it may put its letters: inside the dark strip that the menu frame and the help pages paint
// under it, (320, 20)-(728, 52), clear of the strip's rounded corners.
constexpr TTextBox kCreditsBox{327, 22, 394, 29};

// Draws as much of the credits window as fits the box, from its first character, at the line's start.
void DrawCreditsLine(TVeltoFont& font, const std::string& window);

#pragma once

#include <string>

#include "game/menus/TextFit.hpp"

class TVeltoFont;

// Where the credits line starts on every menu screen.
constexpr int kCreditsX = 330;
constexpr int kCreditsY = 18;
// Where it may put its letters: inside the menu frame's clear window, below its top edge and well
// left of its corner bracket, and inside the dark strip that the help pages paint under the line,
// (320, 20)-(656, 52), clear of the strip's rounded corners. Its 41 characters take about
// 300 pixels of the 330 from the line's start.
constexpr TTextBox kCreditsBox{327, 22, 322, 29};

// Draws as much of the credits window as fits the box, from its first character, at the line's start.
void DrawCreditsLine(TVeltoFont& font, const std::string& window);

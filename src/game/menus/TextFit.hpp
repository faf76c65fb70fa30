#pragma once

#include <functional>
#include <string>

// Fitting the texts the game draws itself into the room their screen leaves them: measured in the
// font they are drawn with, before they are drawn.

// A text's room on the screen: the top-left corner and the size, in pixels.
struct TTextBox {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
};

// Pixel width of a text in the font it will be drawn with.
using TTextWidth = std::function<int(const std::string&)>;

// The longest beginning of text no wider than width: the whole text when it fits, otherwise as many
// characters from its front as fit (none when not even the first does). A scrolling line loses its
// last letters rather than its place.
std::string FitLine(const std::string& text, int width, const TTextWidth& measure);

#pragma once

#include <functional>
#include <string>
#include <vector>

// Where the parts of a message box drawn in the game's window go: a panel in the middle of the
// picture with a title bar holding the caption, the text wrapped to the panel's width, and a row of
// buttons along its bottom. Pure arithmetic over a text measure, so it can be checked without fonts.

struct TBoxRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Contains(int x, int y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
};

// The width in pixels a line of text takes.
using TTextWidth = std::function<int(const std::string& line)>;

// Splits text into lines no wider than maxWidth: at its own line ends ("\r\n", "\n", "\r"), else
// after the last space that still fits (spaces at a break are dropped); a word wider than a line on
// its own is broken between characters. Every line holds at least one character, so text never
// vanishes however narrow the width.
std::vector<std::string> WrapText(const std::string& text, int maxWidth, const TTextWidth& width);

struct TMessageBoxLayout {
    static constexpr int Padding = 16;
    static constexpr int ButtonGap = 10;
    static constexpr int MinButtonWidth = 88;

    TBoxRect Panel;
    TBoxRect TitleBar;
    // The caption as it fits the title bar.
    std::string Caption;
    // Top-left corner of the caption's first line cell, and of the text's.
    int CaptionX = 0, CaptionY = 0;
    int TextX = 0, TextY = 0;
    int LineHeight = 0;
    // The text's lines, as many as fit in the picture; a cut-off text ends in "...".
    std::vector<std::string> Lines;
    std::vector<TBoxRect> Buttons;

    // The index of the button at a picture pixel, -1 for none.
    int ButtonAt(int x, int y) const;
};

// Lays out a box for a pictureWidth x pictureHeight picture. The panel is as wide as its widest part
// needs, between a third of the picture and the picture less a margin; the caption is shortened with
// "..." when it is wider than that.
TMessageBoxLayout LayOutMessageBox(const std::string& caption, const std::string& text,
                                   const std::vector<std::string>& buttonLabels, const TTextWidth& width,
                                   int lineHeight, int pictureWidth, int pictureHeight);

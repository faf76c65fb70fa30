/*
 * Lays out a message box through a supplied width function, so any font can be used. The text is
 * wrapped to the widest inner width the margins allow. The panel then grows to fit its lines,
 * buttons and caption, and the lines are cut to those that fit vertically. The panel is centred
 * with its buttons in a row beneath the text, and ButtonAt hit-tests those rectangles in picture
 * coordinates.
 */
#include "platform/sdl/MessageBoxLayout.hpp"

#include <algorithm>

#include "platform/fonts/TextLines.hpp"

namespace {

constexpr int Margin = 40;

// The longest start of line that fits, at least one character.
size_t FittingLength(const std::string& line, int maxWidth, const TTextWidth& width) {
    // Starting at 1 keeps progress even when one character is wider than maxWidth; the prefix
    // grows byte by byte while the next one still fits.
    size_t length = 1;
    while (length < line.size() && width(line.substr(0, length + 1)) <= maxWidth)
        ++length;
    return length;
}

// text shortened from its end with "..." until it fits.
std::string Shortened(std::string text, int maxWidth, const TTextWidth& width) {
    if (width(text) <= maxWidth)
        return text;
    // Bytes are dropped one at a time; if even "..." alone is too wide, the result is just "...".
    while (!text.empty() && width(text + "...") > maxWidth)
        text.pop_back();
    return text + "...";
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int maxWidth, const TTextWidth& width) {
    std::vector<std::string> out;
    for (std::string rest : SplitLines(text)) {
        if (rest.empty()) {
            out.emplace_back();
            continue;
        }
        while (!rest.empty()) {
            if (width(rest) <= maxWidth) {
                out.push_back(rest);
                break;
            }
            const size_t fits = FittingLength(rest, maxWidth, width);
            // Break after the last space within what fits, when there is one past the start.
            const size_t space = rest.rfind(' ', fits);
            const size_t cut = space != std::string::npos && space > 0 ? space : fits;
            std::string line = rest.substr(0, cut);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            // When everything before the cut is spaces, the fitting prefix is taken instead, so
            // each pass removes at least one character.
            out.push_back(line.empty() ? rest.substr(0, fits) : line);
            rest.erase(0, line.empty() ? fits : cut);
            const size_t firstKept = rest.find_first_not_of(' ');
            // The next line's leading spaces are dropped; a rest of only spaces ends the loop.
            rest.erase(0, firstKept == std::string::npos ? rest.size() : firstKept);
        }
    }
    return out;
}

int TMessageBoxLayout::ButtonAt(int x, int y) const {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        if (Buttons[i].Contains(x, y))
            return static_cast<int>(i);
    }
    return -1;
}

TMessageBoxLayout LayOutMessageBox(const std::string& caption, const std::string& text,
                                   const std::vector<std::string>& buttonLabels, const TTextWidth& width,
                                   int lineHeight, int pictureWidth, int pictureHeight) {
    using L = TMessageBoxLayout;
    TMessageBoxLayout layout;
    layout.LineHeight = lineHeight;
    // A picture narrower than the margins still leaves maxInner at 1 pixel.
    const int maxPanel = std::max(pictureWidth - 2 * Margin, 2 * L::Padding + 1);
    const int maxInner = maxPanel - 2 * L::Padding;

    std::vector<int> buttonWidths;
    int buttonsWidth = 0;
    for (const std::string& label : buttonLabels) {
        // Each button is its label plus padding on both sides, and never narrower than
        // MinButtonWidth.
        buttonWidths.push_back(std::max(L::MinButtonWidth, width(label) + 2 * L::Padding));
        buttonsWidth += buttonWidths.back();
    }
    // Gaps go only between buttons, so an empty list adds none.
    buttonsWidth += L::ButtonGap * std::max(static_cast<int>(buttonLabels.size()) - 1, 0);

    layout.Lines = WrapText(text, maxInner, width);
    // The panel starts as wide as a third of the picture or the button row, whichever is wider. It
    // then grows to the widest line and the caption, capped at maxInner.
    int inner = std::max(pictureWidth / 3 - 2 * L::Padding, buttonsWidth);
    for (const std::string& line : layout.Lines)
        inner = std::max(inner, width(line));
    inner = std::min(std::max(inner, width(caption)), maxInner);
    layout.Caption = Shortened(caption, inner, width);

    // Integer halving drops an odd Padding's last pixel, so the caption at Padding / 2 sits
    // centred in the bar.
    const int titleHeight = lineHeight + L::Padding / 2 * 2;
    const int buttonHeight = lineHeight + L::Padding / 2 * 2;
    // The text keeps the lines that fit in the picture with everything else around them.
    const int fixedHeight = titleHeight + 3 * L::Padding + buttonHeight;
    // Example: a 600-pixel picture with lineHeight 16 and fixedHeight 100 leaves (600 - 80 - 100)
    // / 16 = 26 lines. At least one line is always kept.
    const int maxLines = std::max((pictureHeight - 2 * Margin - fixedHeight) / std::max(lineHeight, 1), 1);
    if (static_cast<int>(layout.Lines.size()) > maxLines) {
        layout.Lines.resize(static_cast<size_t>(maxLines));
        // Appending "..." before shortening marks the last kept line as cut even when it fits.
        layout.Lines.back() = Shortened(layout.Lines.back() + "...", inner, width);
    }

    const int textHeight = static_cast<int>(layout.Lines.size()) * lineHeight;
    layout.Panel.Width = inner + 2 * L::Padding;
    layout.Panel.Height = fixedHeight + textHeight;
    layout.Panel.X = (pictureWidth - layout.Panel.Width) / 2;
    layout.Panel.Y = (pictureHeight - layout.Panel.Height) / 2;
    layout.TitleBar = {layout.Panel.X, layout.Panel.Y, layout.Panel.Width, titleHeight};
    layout.CaptionX = layout.Panel.X + L::Padding;
    layout.CaptionY = layout.Panel.Y + L::Padding / 2;
    layout.TextX = layout.Panel.X + L::Padding;
    layout.TextY = layout.Panel.Y + titleHeight + L::Padding;

    // The buttons sit in a row centred under the text.
    int x = layout.Panel.X + (layout.Panel.Width - buttonsWidth) / 2;
    const int y = layout.TextY + textHeight + L::Padding;
    for (int buttonWidth : buttonWidths) {
        layout.Buttons.push_back({x, y, buttonWidth, buttonHeight});
        x += buttonWidth + L::ButtonGap;
    }
    return layout;
}

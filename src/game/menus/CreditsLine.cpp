#include "game/menus/CreditsLine.hpp"

#include "engine/VeltoFont/TVeltoFont.hpp"

void DrawCreditsLine(TVeltoFont& font, const std::string& window) {
    const TTextWidth width = [&font](const std::string& text) { return font.TextWidth(text); };
    // A letter's ink may reach a pixel past its advance.
    font.TextOut(kCreditsX, kCreditsY, FitLine(window, kCreditsBox.Right() - kCreditsX - 1, width));
}

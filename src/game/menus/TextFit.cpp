#include "game/menus/TextFit.hpp"

std::string FitLine(const std::string& text, int width, const TTextWidth& measure) {
    if (measure(text) <= width)
        return text;
    // Widths only grow as characters are added, so the longest fitting beginning is found by halving.
    size_t fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        const size_t middle = fits + (tooLong - fits) / 2;
        if (measure(text.substr(0, middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.substr(0, fits);
}

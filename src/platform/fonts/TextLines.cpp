/*
 * Splits on "\r\n", "\n" or "\r", counting "\r\n" as one break. A trailing break adds an empty
 * line, so "a\r\nb\n" gives "a", "b", "".
 */
#include "platform/fonts/TextLines.hpp"

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

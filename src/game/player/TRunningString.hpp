#pragma once

#include <string>

#include "engine/VeltoSprite/TSprite.hpp"

// The credits line that runs along the top of the menus. It keeps the credits text as a ring whose
// first 41 characters are shown (Window); each step moves the first character to the end. A
// character stays in front for a number of frames proportional to its width ("W" for 9), so the line
// runs at an even speed in pixels. The sprite draws nothing itself: the menus draw Window with the
// second system font.
class TRunningString : public TSprite {
public:
    // The characters shown at a time.
    static constexpr int WindowLength = 41;
    // Our own credits, one line ending in a space.
    static const char* const Credits;

    // Measures with the main form's second system font, which must already be selected.
    explicit TRunningString(TVeltoSprite& engine);

    void Move(float delta) override;

    // Frames the current first character stays in front: Round(CharWidth x 9 / WidthW), at least 1.
    int Hold() const;

    // 41 spaces, then the credits: the line enters from the right.
    std::string Text;
    std::string Window;
    // The character that last went from the front to the end.
    char LastChar = '\0';
    int Counter = 0;
    // Width of "W" and of the first character of Text, in pixels.
    int WidthW = 0;
    int CharWidth = 0;

private:
    static int MeasureWidth(const std::string& text);
};

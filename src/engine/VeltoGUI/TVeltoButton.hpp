#pragma once

#include <string>

#include "engine/VeltoGUI/TVeltoGUIComponent.hpp"

// A push button: its picture, the checked overlay (state 3) while Checked, and a caption in the
// bitmap font, centred or a quarter of the width in from the left.
class TVeltoButton : public TVeltoGUIComponent {
public:
    // Caption: the ID in decimal; TextColor: opaque white.
    explicit TVeltoButton(TVeltoGUIList& list);

    // Raises OnKey; then an Enter or Space key-down (not the typed character) clicks the button.
    void KeyPress(bool isChar, int key, const TShiftState& shift) override;
    void Paint() override;

    std::string Caption;
    bool CenterCaption = true;
    int CaptionOffsetY = 0;
    int CaptionOffsetX = 0;
};

/*
 * Draws a push button's state picture, its checked overlay and a caption scaled by the control's
 * text scale, and turns Enter or Space key-downs into clicks once the key event has run.
 */
#include "engine/VeltoGUI/TVeltoButton.hpp"

#include "engine/Core/Rounding.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"

TVeltoButton::TVeltoButton(TVeltoGUIList& list) : TVeltoGUIComponent(list), Caption(std::to_string(ID)) {
    TextColor = 0xFFFFFFFFu;
}

void TVeltoButton::KeyPress(bool isChar, int key, const TShiftState& shift) {
    if (!RaiseKey(key, shift))
        return;
    // RaiseKey returns false when an OnKey handler freed this button; OnKey may also have
    // rewritten key through the reference.
    if (!isChar && (key == VK::Return || key == VK::Space))
        Click();
}

void TVeltoButton::Paint() {
    TVeltoGUIComponent::Paint();
    if (Checked)
        DrawOverlay(stChecked, 0);
    if (!Font)
        return;
    const int h = Font->TextHeight();
    // With Height 40 and a 16-pixel font at scale 1, the caption goes 20 - 16 / 2 = 12 pixels
    // below Y.
    const int y = Height / 2 - RoundHalfEven(h * static_cast<double>(TextScaleY)) / 2 + Y + CaptionOffsetY;
    int x = X + CaptionOffsetX + Width / 4;
    if (CenterCaption) {
        const int w = Font->TextWidth(Caption);
        x = Width / 2 - RoundHalfEven(w * static_cast<double>(TextScaleX)) / 2 + X + CaptionOffsetX;
    }
    Font->TextOut(x, y, 0, TextScaleX, TextScaleY, TextColor, Caption, 0);
}

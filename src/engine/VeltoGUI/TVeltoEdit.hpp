#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/VeltoGUI/TVeltoGUIComponent.hpp"

// A one-line text box: typed characters go in at the caret while it has the GUI's focus, which a
// click gives it. Text holds character codes 0 .. 255, the codes the bitmap font draws.
class TVeltoEdit : public TVeltoGUIComponent {
public:
    // What typed characters are taken (CharMode).
    enum TCharMode : uint8_t {
        cmAny = 0,
        cmUpperOnly = 1,  // A .. Z, Ä, Ñ, Ö, Ü
        cmLowerOnly = 2,  // a .. z, ä, ñ, ö, ü
        cmDigitsOnly = 3,
        cmToUpper = 4,  // any, turned to upper case
        cmToLower = 5,  // any, turned to lower case
    };

    explicit TVeltoEdit(TVeltoGUIList& list);

    // Raises OnClick, then takes the focus.
    void Click() override;
    // Raises OnKey; unless ReadOnly, key-downs move the caret (End, Home, Left, Right) and Delete
    // removes the character after it; typed Backspace removes the one before it; typed Enter is
    // ignored; any other typed character goes in at the caret when Accepts takes it and MaxLength
    // leaves room.
    void KeyPress(bool isChar, int key, const TShiftState& shift) override;
    // The picture, the text, the caret while focused (and ShowCursor), then the state-3 overlay while
    // Checked or focused.
    void Paint() override;

    // Takes the focus the way a click does (OnClick is raised).
    void SetFocus() { Click(); }
    // Leaves the GUI with no focus (FocusID -1).
    void KillFocus();
    int TextLength() const { return static_cast<int>(Text.size()); }
    // The code a typed character becomes: turned by CharMode 4 or 5, refused by CharMode 1, 2 or 3
    // when it is not of their kind, and refused when the font's Characters do not hold it.
    std::optional<uint8_t> Accepts(int ch) const;

    // -1: no limit.
    int MaxLength = -1;
    bool ReadOnly = false;
    uint8_t CharMode = cmAny;
    std::string Text;
    // Characters before the caret. Menus may set it past the end (typing then appends).
    int CursorPos = 0;
    int TextBlendMode = 0;
    // Pixels from the left edge to the text.
    int TextMargin = 5;
    std::string CursorText = "_";
    bool ShowCursor = true;

private:
    void KeyDown(int key);
    void TypeChar(int ch);
    void PaintText(int y);
    void PaintCaret(int y);
};

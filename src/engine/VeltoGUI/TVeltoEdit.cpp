/*
 * Keeps a one-line text box's text and caret in step with the keys the GUI sends to its focused
 * control, filters typed characters through CharMode and the font's character set, and draws the
 * text as one string or character by character, then the caret. Click and KillFocus set the GUI's
 * FocusID, which decides both where keys go and whether the caret and overlay show.
 */
#include "engine/VeltoGUI/TVeltoEdit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Core/Rounding.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"

namespace {

// The Latin-1 letters with a case partner besides a .. z: ä/Ä, ñ/Ñ, ö/Ö, ü/Ü.
constexpr int kLowerExtra[] = {228, 241, 246, 252};
// Same order as kLowerExtra: ToUpper and ToLower map a letter through the shared index.
constexpr int kUpperExtra[] = {196, 209, 214, 220};

bool IsUpper(int c) {
    return (c >= 'A' && c <= 'Z') || std::ranges::find(kUpperExtra, c) != std::end(kUpperExtra);
}

bool IsLower(int c) {
    return (c >= 'a' && c <= 'z') || std::ranges::find(kLowerExtra, c) != std::end(kLowerExtra);
}

int ToUpper(int c) {
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    for (size_t i = 0; i < std::size(kLowerExtra); ++i) {
        if (c == kLowerExtra[i])
            return kUpperExtra[i];
    }
    return c;
}

int ToLower(int c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 'a';
    for (size_t i = 0; i < std::size(kUpperExtra); ++i) {
        if (c == kUpperExtra[i])
            return kLowerExtra[i];
    }
    return c;
}

}  // namespace

TVeltoEdit::TVeltoEdit(TVeltoGUIList& list) : TVeltoGUIComponent(list) {}

void TVeltoEdit::Click() {
    TVeltoGUI& gui = GUI();
    // The GUI and ID are read before OnClick runs, because the handler may free this edit; Raise
    // then returns false and FocusID is left as it was.
    const int id = ID;
    if (Raise(OnClick))
        gui.Mouse.FocusID = id;
}

void TVeltoEdit::KillFocus() {
    GUI().Mouse.FocusID = -1;
}

std::optional<uint8_t> TVeltoEdit::Accepts(int ch) const {
    // Text holds single bytes, so codes outside 0 .. 255 cannot be stored.
    if (ch < 0 || ch > 255)
        return std::nullopt;
    int c = ch;
    if (CharMode == cmToUpper)
        c = ToUpper(c);
    else if (CharMode == cmToLower)
        c = ToLower(c);
    // Modes 0, 4 and 5 take any kind; modes 1, 2 and 3 test the code after any case turn.
    const bool kindOk = (CharMode == cmUpperOnly && IsUpper(c)) || (CharMode == cmLowerOnly && IsLower(c)) ||
                        (CharMode == cmDigitsOnly && c >= '0' && c <= '9') ||
                        (CharMode != cmUpperOnly && CharMode != cmLowerOnly && CharMode != cmDigitsOnly);
    if (!kindOk || !Font)
        return std::nullopt;
    // The turned code is looked up, not the typed one: under cmToUpper a typed 'a' is refused when
    // the font holds 'a' but not 'A'.
    if (Font->Characters().find(static_cast<char>(c)) == std::string::npos)
        return std::nullopt;
    return static_cast<uint8_t>(c);
}

void TVeltoEdit::KeyPress(bool isChar, int key, const TShiftState& shift) {
    // Backspace comes as a typed character, while the caret keys and Delete come as key-downs.
    if (!RaiseKey(key, shift) || ReadOnly)
        return;
    if (!isChar) {
        KeyDown(key);
    } else if (key == VK::Back) {
        if (CursorPos > 0) {
            // A caret set past the end (as the menus do) has no character before it to remove.
            if (CursorPos <= TextLength())
                Text.erase(static_cast<size_t>(CursorPos - 1), 1);
            // A caret past the end still steps back by one, so repeated Backspace walks it back
            // toward the text.
            CursorPos = CursorPos - 1;
        }
    } else if (key != VK::Return) {
        TypeChar(key);
    }
}

void TVeltoEdit::KeyDown(int key) {
    switch (key) {
        case VK::End:
            CursorPos = TextLength();
            break;
        case VK::Home:
            CursorPos = 0;
            break;
        case VK::Left:
            // max keeps the caret at 0 instead of -1.
            CursorPos = std::max(CursorPos, 1) - 1;
            break;
        case VK::Right:
            CursorPos = std::min(CursorPos + 1, TextLength());
            break;
        case VK::Delete:
            if (!Text.empty() && CursorPos >= 0 && CursorPos < TextLength())
                Text.erase(static_cast<size_t>(CursorPos), 1);
            break;
        default:
            break;
    }
}

void TVeltoEdit::TypeChar(int ch) {
    if (MaxLength >= 0 && TextLength() >= MaxLength)
        return;
    const std::optional<uint8_t> code = Accepts(ch);
    if (!code)
        return;
    // A caret past the end inserts at the end, yet CursorPos grows from its own value: with text
    // "ab" and CursorPos 5 the character goes in at 2 and CursorPos becomes 6.
    const int at = std::clamp(CursorPos, 0, TextLength());
    Text.insert(Text.begin() + at, static_cast<char>(*code));
    CursorPos = CursorPos + 1;
}

void TVeltoEdit::Paint() {
    TVeltoGUIComponent::Paint();
    if (Font) {
        const int y = Height / 2 + Y - static_cast<int>(Font->CellHeight() * TextScaleY) / 2;
        PaintText(y);
        PaintCaret(y);
        // Clears the rotation centre PaintText may have set, so later drawing with this font
        // starts from 0.
        Font->SetCenterX(0);
        Font->SetCenterY(0);
    }
    if (Checked || Focused())
        DrawOverlay(stChecked, TextRotation);
}

void TVeltoEdit::PaintText(int y) {
    if (CharRotation == 0) {
        // The whole text turns about the middle of the box.
        if (TextRotation != 0) {
            // Half the scaled box, truncated before halving: Width 100 at scale 1.5 gives 150 / 2
            // = 75.
            Font->SetCenterX(static_cast<float>(static_cast<int>(Width * TextScaleX) / 2));
            Font->SetCenterY(static_cast<float>(static_cast<int>(Height * TextScaleY) / 2));
        }
        Font->TextOut(X + TextMargin, y, TextRotation, TextScaleX, TextScaleY, TextColor, Text,
                      TextBlendMode);
        return;
    }
    // With CharRotation set, each character is drawn alone, placed at its own scaled width times
    // its index: a character 8 wide at scale 1 and index 2 goes 16 pixels past X + TextMargin.
    for (size_t i = 0; i < Text.size(); ++i) {
        const std::string ch(1, Text[i]);
        const int x =
            X + TextMargin +
            RoundHalfEven(Font->TextWidth(ch) * static_cast<double>(TextScaleX) * static_cast<double>(i));
        Font->TextOut(x, y, CharRotation, TextScaleX, TextScaleY, TextColor, ch, TextBlendMode);
    }
}

void TVeltoEdit::PaintCaret(int y) {
    if (!ShowCursor || !Focused())
        return;
    const int before = std::clamp(CursorPos, 0, TextLength());
    const int w = Font->TextWidth(Text.substr(0, static_cast<size_t>(before)));
    if (TextRotation == 0) {
        const int x = X + TextMargin + RoundHalfEven(w * static_cast<double>(TextScaleX));
        Font->TextOut(x, y, CharRotation, TextScaleX, TextScaleY, TextColor, CursorText, TextBlendMode);
        return;
    }
    // Degrees to radians; the unscaled width w is carried along the text's angle, so at 90 degrees
    // the caret's x offset is 0 and its y grows by w.
    const double r = TextRotation * std::numbers::pi / 180.0;
    const int x = RoundHalfEven(std::cos(r) * w) + X + TextMargin;
    Font->TextOut(x, y + RoundHalfEven(std::sin(r) * w), TextRotation, TextScaleX, TextScaleY, TextColor,
                  CursorText, TextBlendMode);
}

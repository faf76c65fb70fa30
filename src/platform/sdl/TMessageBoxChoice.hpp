#pragma once

#include <optional>
#include <vector>

#include "platform/sdl/MessageBoxButtons.hpp"

// What the keys and the pointer do to a message box drawn in the game's window, kept apart from the
// drawing and the window so that it can be followed without a display.
//
// The focus starts on the Default button; Left, Right and Tab (Shift+Tab backwards) move it round the
// buttons, and Enter or Space press the focused one, so Enter alone answers the Default. Escape and
// closing the window answer the Escape button. A button is clicked by pressing and releasing the left
// mouse button over it; releasing elsewhere clicks nothing. Once answered, nothing changes any more.
class TMessageBoxChoice {
public:
    // buttons must not be empty.
    explicit TMessageBoxChoice(std::vector<TBoxButton> buttons);

    const std::vector<TBoxButton>& Buttons() const { return m_buttons; }
    int Focus() const { return m_focus; }
    // The button under the pointer, and the one the left button went down on (-1: none).
    int Hover() const { return m_hover; }
    int Pressed() const { return m_pressed; }
    std::optional<TMsgResult> Answer() const { return m_answer; }

    // vk: a Windows virtual-key code.
    void KeyDown(int vk, bool shift);
    // button: the index of the button under the pointer, -1 for none.
    void PointerMove(int button);
    void LeftButton(int button, bool down);
    void Close();

private:
    void MoveFocus(int step);
    void Press(int button);

    std::vector<TBoxButton> m_buttons;
    int m_focus = 0;
    int m_hover = -1;
    int m_pressed = -1;
    std::optional<TMsgResult> m_answer;
};

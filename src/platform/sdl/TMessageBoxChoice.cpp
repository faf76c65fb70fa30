/*
 * Applies key and pointer events to button-index state. Every public input method does nothing
 * once m_answer is set, and Press is the only place that sets it.
 */
#include "platform/sdl/TMessageBoxChoice.hpp"

#include <cassert>

#include "engine/Core/VirtualKeys.hpp"

TMessageBoxChoice::TMessageBoxChoice(std::vector<TBoxButton> buttons) : m_buttons(std::move(buttons)) {
    // The assert guards debug builds only; with no Default button the focus stays on button 0.
    assert(!m_buttons.empty());
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].Default) {
            m_focus = static_cast<int>(i);
            break;
        }
    }
}

void TMessageBoxChoice::KeyDown(int vk, bool shift) {
    if (m_answer)
        return;
    switch (vk) {
        case VK::Return:
        case VK::Space:
            Press(m_focus);
            break;
        case VK::Escape:
            Close();
            break;
        case VK::Left:
            MoveFocus(-1);
            break;
        case VK::Right:
            MoveFocus(1);
            break;
        case VK::Tab:
            MoveFocus(shift ? -1 : 1);
            break;
        default:
            break;
    }
}

void TMessageBoxChoice::PointerMove(int button) {
    if (!m_answer)
        m_hover = button;
}

void TMessageBoxChoice::LeftButton(int button, bool down) {
    if (m_answer)
        return;
    m_hover = button;
    if (down) {
        m_pressed = button;
        return;
    }
    const int pressed = m_pressed;
    m_pressed = -1;
    // m_pressed is cleared on every release, so a release with no press before it, or over another
    // button or none, clicks nothing.
    if (button >= 0 && button == pressed)
        Press(button);
}

void TMessageBoxChoice::Close() {
    if (m_answer)
        return;
    // Every set of buttons has one that backs out; the last is the safe guess should one not.
    int escape = static_cast<int>(m_buttons.size()) - 1;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // When several buttons are Escape, the last one wins.
        if (m_buttons[i].Escape)
            escape = static_cast<int>(i);
    }
    Press(escape);
}

void TMessageBoxChoice::MoveFocus(int step) {
    const int count = static_cast<int>(m_buttons.size());
    // Adding count before the second modulo keeps a negative step in range: focus 0, step -1,
    // three buttons gives (-1 + 3) % 3 = 2.
    m_focus = ((m_focus + step) % count + count) % count;
}

void TMessageBoxChoice::Press(int button) {
    // Out-of-range indices, such as -1 for no button, are ignored.
    if (button >= 0 && button < static_cast<int>(m_buttons.size()))
        m_answer = m_buttons[static_cast<size_t>(button)].Result;
}

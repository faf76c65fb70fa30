/*
 * Attaches an SDL virtual joystick in the standard gamepad layout and sets its buttons and left
 * stick from code. The constructor attaches and opens the device; the destructor closes it and
 * detaches it by instance id. ButtonFromName turns text such as script input into a TButton.
 */
#include "platform/sdl/TSdlVirtualGamepad.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

// Each TButton maps to the SDL game-controller button with the same meaning, whose value is also
// the virtual button index.
SDL_GameControllerButton SdlButton(TSdlVirtualGamepad::TButton button) {
    using B = TSdlVirtualGamepad::TButton;
    switch (button) {
        case B::A:
            return SDL_CONTROLLER_BUTTON_A;
        case B::B:
            return SDL_CONTROLLER_BUTTON_B;
        case B::Start:
            return SDL_CONTROLLER_BUTTON_START;
        case B::Up:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case B::Down:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case B::Left:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case B::Right:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    // Reached only for a value outside the enumeration.
    return SDL_CONTROLLER_BUTTON_A;
}

}  // namespace

// Every standard button and axis, so that SDL numbers the virtual ones as the gamepad layout does.
TSdlVirtualGamepad::TSdlVirtualGamepad() {
    // Zero-initialised, so every callback and field not set below stays empty.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // All bits below the count are set, so every declared axis and button exists.
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = "Zarnix virtual gamepad";
    m_index = SDL_JoystickAttachVirtualEx(&desc);
    if (m_index < 0)
        throw std::runtime_error(SDL_GetError());
    m_joystick = SDL_JoystickOpen(m_index);
    if (!m_joystick) {
        // The attached device is detached again, so a failed open leaves no pad behind.
        SDL_JoystickDetachVirtual(m_index);
        throw std::runtime_error(SDL_GetError());
    }
}

TSdlVirtualGamepad::~TSdlVirtualGamepad() {
    // The device index may have moved since, when other pads came or went: find the pad by its own
    // joystick.
    const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
    SDL_JoystickClose(m_joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
}

void TSdlVirtualGamepad::SetButton(TButton button, bool down) {
    SDL_JoystickSetVirtualButton(m_joystick, SdlButton(button), down ? 1 : 0);
}

void TSdlVirtualGamepad::SetLeftStick(int x, int y) {
    SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTX,
                               static_cast<Sint16>(std::clamp(x, -32768, 32767)));
    SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTY,
                               static_cast<Sint16>(std::clamp(y, -32768, 32767)));
}

std::optional<TSdlVirtualGamepad::TButton> TSdlVirtualGamepad::ButtonFromName(const std::string& name) {
    using B = TButton;
    const std::pair<const char*, B> names[] = {{"A", B::A},        {"B", B::B},       {"Start", B::Start},
                                               {"Up", B::Up},      {"Down", B::Down}, {"Left", B::Left},
                                               {"Right", B::Right}};
    for (const auto& [text, button] : names) {
        // The match is exact and case-sensitive, so "a" or "start" gives nullopt.
        if (name == text)
            return button;
    }
    return std::nullopt;
}

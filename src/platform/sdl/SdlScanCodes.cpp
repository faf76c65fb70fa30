/*
 * Pairs the game's key codes with the SDL scancode of the same physical key; nothing is computed
 * here, and ScanCodeTable only hands the list out. The array's type and length are deduced from
 * its initialisers, so adding or removing a pair needs no size change. Digit keys 2 to 9 and F2 to
 * F10 are written as offsets from DIK::Key1 and DIK::F1, while 0, F11 and F12 have entries of
 * their own. Left and right Shift, Ctrl, Alt and Windows keys, and the two Enter keys, are
 * separate pairs, so the side of the key is kept.
 */
#include "platform/sdl/SdlScanCodes.hpp"

#include <array>

#include "engine/Core/ScanCodes.hpp"

namespace {

// clang-format off
constexpr std::array kTable = {
    TScanCodePair{DIK::Escape, SDL_SCANCODE_ESCAPE},
    TScanCodePair{DIK::Key1, SDL_SCANCODE_1},         TScanCodePair{DIK::Key1 + 1, SDL_SCANCODE_2},
    TScanCodePair{DIK::Key1 + 2, SDL_SCANCODE_3},     TScanCodePair{DIK::Key1 + 3, SDL_SCANCODE_4},
    TScanCodePair{DIK::Key1 + 4, SDL_SCANCODE_5},     TScanCodePair{DIK::Key1 + 5, SDL_SCANCODE_6},
    TScanCodePair{DIK::Key1 + 6, SDL_SCANCODE_7},     TScanCodePair{DIK::Key1 + 7, SDL_SCANCODE_8},
    TScanCodePair{DIK::Key1 + 8, SDL_SCANCODE_9},     TScanCodePair{DIK::Key0, SDL_SCANCODE_0},
    TScanCodePair{DIK::Minus, SDL_SCANCODE_MINUS},    TScanCodePair{DIK::Equals, SDL_SCANCODE_EQUALS},
    TScanCodePair{DIK::Back, SDL_SCANCODE_BACKSPACE}, TScanCodePair{DIK::Tab, SDL_SCANCODE_TAB},
    TScanCodePair{DIK::Q, SDL_SCANCODE_Q}, TScanCodePair{DIK::W, SDL_SCANCODE_W}, TScanCodePair{DIK::E, SDL_SCANCODE_E},
    TScanCodePair{DIK::R, SDL_SCANCODE_R}, TScanCodePair{DIK::T, SDL_SCANCODE_T}, TScanCodePair{DIK::Y, SDL_SCANCODE_Y},
    TScanCodePair{DIK::U, SDL_SCANCODE_U}, TScanCodePair{DIK::I, SDL_SCANCODE_I}, TScanCodePair{DIK::O, SDL_SCANCODE_O},
    TScanCodePair{DIK::P, SDL_SCANCODE_P},
    TScanCodePair{DIK::LBracket, SDL_SCANCODE_LEFTBRACKET}, TScanCodePair{DIK::RBracket, SDL_SCANCODE_RIGHTBRACKET},
    TScanCodePair{DIK::Return, SDL_SCANCODE_RETURN},  TScanCodePair{DIK::LControl, SDL_SCANCODE_LCTRL},
    TScanCodePair{DIK::A, SDL_SCANCODE_A}, TScanCodePair{DIK::S, SDL_SCANCODE_S}, TScanCodePair{DIK::D, SDL_SCANCODE_D},
    TScanCodePair{DIK::F, SDL_SCANCODE_F}, TScanCodePair{DIK::G, SDL_SCANCODE_G}, TScanCodePair{DIK::H, SDL_SCANCODE_H},
    TScanCodePair{DIK::J, SDL_SCANCODE_J}, TScanCodePair{DIK::K, SDL_SCANCODE_K}, TScanCodePair{DIK::L, SDL_SCANCODE_L},
    TScanCodePair{DIK::Semicolon, SDL_SCANCODE_SEMICOLON}, TScanCodePair{DIK::Apostrophe, SDL_SCANCODE_APOSTROPHE},
    TScanCodePair{DIK::Grave, SDL_SCANCODE_GRAVE},    TScanCodePair{DIK::LShift, SDL_SCANCODE_LSHIFT},
    TScanCodePair{DIK::Backslash, SDL_SCANCODE_BACKSLASH},
    TScanCodePair{DIK::Z, SDL_SCANCODE_Z}, TScanCodePair{DIK::X, SDL_SCANCODE_X}, TScanCodePair{DIK::C, SDL_SCANCODE_C},
    TScanCodePair{DIK::V, SDL_SCANCODE_V}, TScanCodePair{DIK::B, SDL_SCANCODE_B}, TScanCodePair{DIK::N, SDL_SCANCODE_N},
    TScanCodePair{DIK::M, SDL_SCANCODE_M},
    TScanCodePair{DIK::Comma, SDL_SCANCODE_COMMA},    TScanCodePair{DIK::Period, SDL_SCANCODE_PERIOD},
    TScanCodePair{DIK::Slash, SDL_SCANCODE_SLASH},    TScanCodePair{DIK::RShift, SDL_SCANCODE_RSHIFT},
    TScanCodePair{DIK::Multiply, SDL_SCANCODE_KP_MULTIPLY}, TScanCodePair{DIK::LMenu, SDL_SCANCODE_LALT},
    TScanCodePair{DIK::Space, SDL_SCANCODE_SPACE},    TScanCodePair{DIK::Capital, SDL_SCANCODE_CAPSLOCK},
    TScanCodePair{DIK::F1, SDL_SCANCODE_F1},         TScanCodePair{DIK::F1 + 1, SDL_SCANCODE_F2},
    TScanCodePair{DIK::F1 + 2, SDL_SCANCODE_F3},     TScanCodePair{DIK::F1 + 3, SDL_SCANCODE_F4},
    TScanCodePair{DIK::F1 + 4, SDL_SCANCODE_F5},     TScanCodePair{DIK::F1 + 5, SDL_SCANCODE_F6},
    TScanCodePair{DIK::F1 + 6, SDL_SCANCODE_F7},     TScanCodePair{DIK::F1 + 7, SDL_SCANCODE_F8},
    TScanCodePair{DIK::F1 + 8, SDL_SCANCODE_F9},     TScanCodePair{DIK::F1 + 9, SDL_SCANCODE_F10},
    TScanCodePair{DIK::NumLock, SDL_SCANCODE_NUMLOCKCLEAR}, TScanCodePair{DIK::Scroll, SDL_SCANCODE_SCROLLLOCK},
    TScanCodePair{DIK::Numpad7, SDL_SCANCODE_KP_7},   TScanCodePair{DIK::Numpad8, SDL_SCANCODE_KP_8},
    TScanCodePair{DIK::Numpad9, SDL_SCANCODE_KP_9},   TScanCodePair{DIK::Subtract, SDL_SCANCODE_KP_MINUS},
    TScanCodePair{DIK::Numpad4, SDL_SCANCODE_KP_4},   TScanCodePair{DIK::Numpad5, SDL_SCANCODE_KP_5},
    TScanCodePair{DIK::Numpad6, SDL_SCANCODE_KP_6},   TScanCodePair{DIK::Add, SDL_SCANCODE_KP_PLUS},
    TScanCodePair{DIK::Numpad1, SDL_SCANCODE_KP_1},   TScanCodePair{DIK::Numpad2, SDL_SCANCODE_KP_2},
    TScanCodePair{DIK::Numpad3, SDL_SCANCODE_KP_3},   TScanCodePair{DIK::Numpad0, SDL_SCANCODE_KP_0},
    TScanCodePair{DIK::Decimal, SDL_SCANCODE_KP_PERIOD}, TScanCodePair{DIK::Oem102, SDL_SCANCODE_NONUSBACKSLASH},
    TScanCodePair{DIK::F11, SDL_SCANCODE_F11},        TScanCodePair{DIK::F12, SDL_SCANCODE_F12},
    TScanCodePair{DIK::NumpadEnter, SDL_SCANCODE_KP_ENTER}, TScanCodePair{DIK::RControl, SDL_SCANCODE_RCTRL},
    TScanCodePair{DIK::Divide, SDL_SCANCODE_KP_DIVIDE}, TScanCodePair{DIK::SysRq, SDL_SCANCODE_PRINTSCREEN},
    TScanCodePair{DIK::RMenu, SDL_SCANCODE_RALT},     TScanCodePair{DIK::Pause, SDL_SCANCODE_PAUSE},
    TScanCodePair{DIK::Home, SDL_SCANCODE_HOME},      TScanCodePair{DIK::Up, SDL_SCANCODE_UP},
    TScanCodePair{DIK::Prior, SDL_SCANCODE_PAGEUP},   TScanCodePair{DIK::Left, SDL_SCANCODE_LEFT},
    TScanCodePair{DIK::Right, SDL_SCANCODE_RIGHT},    TScanCodePair{DIK::End, SDL_SCANCODE_END},
    TScanCodePair{DIK::Down, SDL_SCANCODE_DOWN},      TScanCodePair{DIK::Next, SDL_SCANCODE_PAGEDOWN},
    TScanCodePair{DIK::Insert, SDL_SCANCODE_INSERT},  TScanCodePair{DIK::Delete, SDL_SCANCODE_DELETE},
    TScanCodePair{DIK::LWin, SDL_SCANCODE_LGUI},      TScanCodePair{DIK::RWin, SDL_SCANCODE_RGUI},
    TScanCodePair{DIK::Apps, SDL_SCANCODE_APPLICATION},
};
// clang-format on

}  // namespace

// Returns a view over kTable, a namespace-scope constexpr array with static storage, so the span
// stays valid for the whole run and every call sees the same entries in the same order. Keypad
// digits and period map to their own scancodes whatever the Num Lock state, unlike
// VirtualKeyFromSdl. Keys with no pair here, such as F13 and above, are simply absent.
std::span<const TScanCodePair> ScanCodeTable() {
    return kTable;
}

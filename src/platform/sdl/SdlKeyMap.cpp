/*
 * Translates an SDL key event into a Windows virtual-key code by trying three lookups in turn,
 * each returning 0 for keys it does not know. The first is the keypad table, which depends on Num
 * Lock, then the keycode the active layout gives, then the physical scancode. The first nonzero
 * answer wins, so a key's meaning takes precedence over its position.
 */
#include "platform/sdl/SdlKeyMap.hpp"

#include "engine/Core/VirtualKeys.hpp"

namespace {
// Codes the lookups below return under local names rather than VK:: ones.
constexpr int Clear = 12;
constexpr int Snapshot = 44;
constexpr int LeftWindows = 91;
constexpr int RightWindows = 92;
constexpr int Apps = 93;
constexpr int NumLock = 144;
constexpr int ScrollLock = 145;
constexpr int Oem102 = 226;  // the extra key beside the left Shift on non-US keyboards

// The keypad keys that mean navigation keys while Num Lock is off.
int KeypadKey(SDL_Keycode key, bool numLock) {
    struct Pair {
        SDL_Keycode Key;
        int Digit;     // with Num Lock
        int Movement;  // without
    };
    // Digit codes are VK::Numpad0 plus the digit; keypad 5 with Num Lock off has no movement and
    // yields Clear.
    static constexpr Pair keypad[] = {
        {SDLK_KP_0, VK::Numpad0 + 0, VK::Insert},  {SDLK_KP_1, VK::Numpad0 + 1, VK::End},
        {SDLK_KP_2, VK::Numpad0 + 2, VK::Down},    {SDLK_KP_3, VK::Numpad0 + 3, VK::Next},
        {SDLK_KP_4, VK::Numpad0 + 4, VK::Left},    {SDLK_KP_5, VK::Numpad0 + 5, Clear},
        {SDLK_KP_6, VK::Numpad0 + 6, VK::Right},   {SDLK_KP_7, VK::Numpad0 + 7, VK::Home},
        {SDLK_KP_8, VK::Numpad0 + 8, VK::Up},      {SDLK_KP_9, VK::Numpad0 + 9, VK::Prior},
        {SDLK_KP_PERIOD, VK::Decimal, VK::Delete},
    };
    // A linear search of eleven entries; any key outside the keypad digits and period returns 0.
    for (const Pair& p : keypad) {
        if (p.Key == key)
            return numLock ? p.Digit : p.Movement;
    }
    return 0;
}

int KeyByMeaning(SDL_Keycode key) {
    // The ranges rely on SDL's letter, digit and F1 to F12 keycodes being contiguous runs; letters
    // come out upper case, so SDLK_c gives 'A' + 2 = 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK::F1 + (key - SDLK_F1);
    // F13 to F24 form a separate run that continues after F12, so SDLK_F15 gives VK::F1 + 14.
    if (key >= SDLK_F13 && key <= SDLK_F24)
        return VK::F1 + 12 + (key - SDLK_F13);
    switch (key) {
        case SDLK_BACKSPACE:
            return VK::Back;
        case SDLK_TAB:
            return VK::Tab;
        case SDLK_RETURN:
        // The keypad Enter shares the main Return code.
        case SDLK_KP_ENTER:
            return VK::Return;
        case SDLK_LSHIFT:
        // Left and right modifiers collapse to one code each, unlike the scan-code table.
        case SDLK_RSHIFT:
            return VK::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK::Menu;
        case SDLK_PAUSE:
            return VK::Pause;
        case SDLK_CAPSLOCK:
            return VK::Capital;
        case SDLK_ESCAPE:
            return VK::Escape;
        case SDLK_SPACE:
            return VK::Space;
        case SDLK_PAGEUP:
            return VK::Prior;
        case SDLK_PAGEDOWN:
            return VK::Next;
        case SDLK_END:
            return VK::End;
        case SDLK_HOME:
            return VK::Home;
        case SDLK_LEFT:
            return VK::Left;
        case SDLK_UP:
            return VK::Up;
        case SDLK_RIGHT:
            return VK::Right;
        case SDLK_DOWN:
            return VK::Down;
        case SDLK_PRINTSCREEN:
            return Snapshot;
        case SDLK_INSERT:
            return VK::Insert;
        case SDLK_DELETE:
            return VK::Delete;
        case SDLK_LGUI:
            return LeftWindows;
        case SDLK_RGUI:
            return RightWindows;
        case SDLK_APPLICATION:
            return Apps;
        case SDLK_KP_MULTIPLY:
            return VK::Multiply;
        case SDLK_KP_PLUS:
            return VK::Add;
        case SDLK_KP_MINUS:
            return VK::Subtract;
        case SDLK_KP_DIVIDE:
            return VK::Divide;
        case SDLK_NUMLOCKCLEAR:
            return NumLock;
        case SDLK_SCROLLLOCK:
            return ScrollLock;
        case SDLK_SEMICOLON:
            return VK::OemSemicolon;
        case SDLK_EQUALS:
            return VK::OemPlus;
        case SDLK_COMMA:
            return VK::OemComma;
        case SDLK_MINUS:
            return VK::OemMinus;
        case SDLK_PERIOD:
            return VK::OemPeriod;
        case SDLK_SLASH:
            return VK::OemSlash;
        case SDLK_BACKQUOTE:
            return VK::OemTilde;
        case SDLK_LEFTBRACKET:
            return VK::OemOpenBracket;
        case SDLK_BACKSLASH:
            return VK::OemBackslash;
        case SDLK_RIGHTBRACKET:
            return VK::OemCloseBracket;
        case SDLK_QUOTE:
            return VK::OemQuote;
        default:
            // Returning 0 sends VirtualKeyFromSdl on to the scancode, which is how letters of a
            // non-Latin layout, outside SDLK_a to SDLK_z, still get a code.
            return 0;
    }
}

// Covers the same punctuation as KeyByMeaning, but by the key's place on a US keyboard, for
// layouts whose keycode there is a national character.
int KeyByPosition(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + (scancode - SDL_SCANCODE_A);
    // The digit row runs 1 .. 9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_0:
            return '0';
        case SDL_SCANCODE_SEMICOLON:
            return VK::OemSemicolon;
        case SDL_SCANCODE_EQUALS:
            return VK::OemPlus;
        case SDL_SCANCODE_COMMA:
            return VK::OemComma;
        case SDL_SCANCODE_MINUS:
            return VK::OemMinus;
        case SDL_SCANCODE_PERIOD:
            return VK::OemPeriod;
        case SDL_SCANCODE_SLASH:
            return VK::OemSlash;
        case SDL_SCANCODE_GRAVE:
            return VK::OemTilde;
        case SDL_SCANCODE_LEFTBRACKET:
            return VK::OemOpenBracket;
        case SDL_SCANCODE_BACKSLASH:
            return VK::OemBackslash;
        case SDL_SCANCODE_RIGHTBRACKET:
            return VK::OemCloseBracket;
        case SDL_SCANCODE_APOSTROPHE:
            return VK::OemQuote;
        case SDL_SCANCODE_NONUSBACKSLASH:
            // The key beside left Shift can be reached only here, because no keycode case returns
            // Oem102.
            return Oem102;
        default:
            return 0;
    }
}
}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, bool numLock) {
    // The keypad goes first because KeyByMeaning has no keypad digit or period cases, and
    // KeyByPosition has no keypad scancodes either.
    if (int vk = KeypadKey(key, numLock))
        return vk;
    if (int vk = KeyByMeaning(key))
        return vk;
    return KeyByPosition(scancode);
}

/*
 * Checks VirtualKeyFromSdl against a table of cases run through one loop. The function turns an
 * SDL key's layout meaning (keycode), its physical position (scancode) and the num-lock state into
 * the game's virtual-key code. The cases expect left and right modifiers to share one code, and
 * the keypad to give digits with num lock and navigation keys without. The keycode wins over the
 * scancode when both have a code, the scancode is used when the keycode has none, and keys with
 * neither give 0.
 */
#include <gtest/gtest.h>

#include "engine/Core/VirtualKeys.hpp"
#include "platform/sdl/SdlKeyMap.hpp"

TEST(SdlKeyMap, MapsKeysToTheGamesVirtualKeyCodes) {
    // One row: the key as the layout names it, where it sits, whether num lock is on, and the code
    // expected back.
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scancode;
        bool numLock;
        int vk;
    };
    // The same key can expect two codes: keypad 7 gives 103 with num lock and VK::Home without, so
    // each row must set numLock to the state it means to test.
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, false, 'A'},
        {SDLK_z, SDL_SCANCODE_Z, false, 'Z'},
        {SDLK_a, SDL_SCANCODE_Q, false, 'A'},  // a French layout: meaning wins over position
        {SDLK_0, SDL_SCANCODE_0, false, '0'},
        {SDLK_9, SDL_SCANCODE_9, false, '9'},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, false, 27},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, false, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, true, 13},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, false, 8},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, false, 32},
        {SDLK_TAB, SDL_SCANCODE_TAB, false, 9},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, false, 17},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, false, 17},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, false, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, false, 16},
        {SDLK_LALT, SDL_SCANCODE_LALT, false, 18},
        {SDLK_RALT, SDL_SCANCODE_RALT, false, 18},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, false, 37},
        {SDLK_UP, SDL_SCANCODE_UP, false, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, false, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, false, 40},
        {SDLK_HOME, SDL_SCANCODE_HOME, false, 36},
        {SDLK_END, SDL_SCANCODE_END, false, 35},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, false, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, false, 34},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, false, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, false, 46},
        {SDLK_F1, SDL_SCANCODE_F1, false, 112},
        {SDLK_F12, SDL_SCANCODE_F12, false, 123},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, true, 103},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, false, VK::Home},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, false, VK::Insert},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, true, VK::Decimal},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, false, VK::Delete},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, false, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, false, 107},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, false, 109},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, false, 111},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, false, 186},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, false, 187},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, false, 188},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, false, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, false, 190},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, false, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, false, 192},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, false, 219},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, false, 220},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, false, 221},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, false, 222},
        // Keys whose meaning has no code fall back to where they sit.
        {0x0444, SDL_SCANCODE_A, false, 'A'},   // Cyrillic ef on the A key
        {223, SDL_SCANCODE_MINUS, false, 189},  // German sharp s
        {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, false, 226},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, false, 0},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, false, 0},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT, so every failing row is reported; the message names the key
        // and the num-lock flag because the rows carry no label of their own.
        EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scancode, c.numLock), c.vk)
            << SDL_GetKeyName(c.key) << " num lock " << c.numLock;
    }
}

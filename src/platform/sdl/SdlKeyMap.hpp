#pragma once

#include <SDL_keyboard.h>

// The Windows virtual-key code (see VirtualKeys.hpp) of a key the toolkit reports, or 0 for a key the
// game's tables do not know. Keys are found by what they mean on the active layout (key), and keys
// whose meaning has no code (letters of a non-Latin layout, national punctuation) by where they sit on
// a US keyboard (scancode). The keypad's digit keys are navigation keys unless Num Lock is on, as on
// Windows; either Ctrl, Shift or Alt key maps to the one shared code.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, bool numLock);

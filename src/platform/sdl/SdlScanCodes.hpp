#pragma once

#include <span>

#include <SDL.h>

// The game's key codes (the keyboard's scan codes, engine/Core/ScanCodes.hpp) and the SDL scancode
// of the same key: the one table between the two.
struct TScanCodePair {
    int Dik;
    SDL_Scancode Sdl;
};

std::span<const TScanCodePair> ScanCodeTable();

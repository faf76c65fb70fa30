#pragma once

#include <vector>

#include "engine/Core/Platform/Application.hpp"

// One button of a message box: its answer, its label, and whether Enter (Default) or Escape and
// closing the box (Escape) press it.
struct TBoxButton {
    TMsgResult Result = TMsgResult::OK;
    const char* Label = "";
    bool Default = false;
    bool Escape = false;
};

// The buttons of a box in the order Windows shows them, left to right; Enter presses the first,
// Escape the one that backs out (OK alone is both).
std::vector<TBoxButton> BoxButtonsOf(TMsgButtons buttons);

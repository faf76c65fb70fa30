#pragma once

#include <stdexcept>
#include <string>

// The error every collection of the engine raises for an index outside 0 .. Count - 1: release
// builds must not read past the list, and the application's handler shows the text.
[[noreturn]] inline void RaiseListIndexError(int index) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

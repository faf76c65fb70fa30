#pragma once

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/sdl/TSdlApplication.hpp"

// Starts the SDL application on the dummy video driver, which needs no display. With no display
// variables, message boxes cannot open either and report to stderr instead of blocking the test.
// Returns nullptr when SDL cannot start here; the caller then skips.
inline std::unique_ptr<TSdlApplication> MakeDummyApplication() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    try {
        return std::make_unique<TSdlApplication>();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

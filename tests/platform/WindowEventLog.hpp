#pragma once

#include <string>
#include <vector>

#include "engine/Core/Platform/Application.hpp"

// Window events that write each event into a log as a short text ("down 65", "move 10,20" ...), so
// a test can compare what a window delivered with one list. Close requests are left unhandled.
inline TWindowEvents LoggingWindowEvents(std::vector<std::string>& log) {
    TWindowEvents events;
    events.KeyDown = [&log](int vk) { log.push_back("down " + std::to_string(vk)); };
    events.KeyUp = [&log](int vk) { log.push_back("up " + std::to_string(vk)); };
    events.Char = [&log](char32_t ch) { log.push_back("char " + std::to_string(ch)); };
    events.MouseMove = [&log](int x, int y) {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    events.MouseButton = [&log](TMouseButton b, bool down, int x, int y) {
        log.push_back(std::string(down ? "press " : "release ") + std::to_string(static_cast<int>(b)) + " " +
                      std::to_string(x) + "," + std::to_string(y));
    };
    events.MouseWheel = [&log](int steps) { log.push_back("wheel " + std::to_string(steps)); };
    return events;
}

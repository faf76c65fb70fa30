#pragma once

#include <optional>
#include <string>

#include <SDL.h>

// A gamepad with no hardware behind it: SDL's virtual joystick in the standard gamepad layout, which
// SDL then reports like a real pad (as a joystick and as a game controller). For tests and scripted
// runs. Needs SDL's game-controller subsystem (a TSdlInputSystem) for as long as it lives; main
// thread only. Throws std::runtime_error with SDL's message when it cannot be attached.
class TSdlVirtualGamepad {
public:
    enum class TButton { A, B, Start, Up, Down, Left, Right };

    TSdlVirtualGamepad();
    // Detaches the pad.
    ~TSdlVirtualGamepad();
    TSdlVirtualGamepad(const TSdlVirtualGamepad&) = delete;
    TSdlVirtualGamepad& operator=(const TSdlVirtualGamepad&) = delete;

    // Shows from the next read of the pad.
    void SetButton(TButton button, bool down);
    // -32768 .. 32767, y growing downward.
    void SetLeftStick(int x, int y);

    // "A", "B", "Start", "Up", "Down", "Left", "Right" (the last four the d-pad); nullopt for others.
    static std::optional<TButton> ButtonFromName(const std::string& name);

private:
    int m_index = -1;
    SDL_Joystick* m_joystick = nullptr;
};

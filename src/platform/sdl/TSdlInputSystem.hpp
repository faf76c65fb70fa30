#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/Core/Platform/InputSystem.hpp"

// The machine's input devices through SDL: the keyboard state by SDL scancode (mapped to the game's
// key codes by ScanCodeTable), the relative mouse, every attached joystick as a game controller of
// the input component, and every pad SDL knows the layout of as a gamepad.
//
// A foreground device reads Lost while the window (its SDL window) does not have the keyboard focus
// and cannot be acquired until it has it again; a window without an SDL window (headless) always
// counts as in front. SDL has no exclusive keyboard; an exclusive mouse is SDL's relative mouse mode
// while acquired. Controllers offer no autocentre spring here.
//
// Lifetime: start it after the application (it adds SDL's game-controller subsystem to the video
// one) and end it before; devices it made must go before it. Joystick and controller state is
// read straight from SDL, so their per-button events are switched off; attach and detach events stay
// on and reach the window as DevicesChanged. Main thread only.
class TSdlInputSystem : public IInputSystem {
public:
    TSdlInputSystem();
    ~TSdlInputSystem() override;
    TSdlInputSystem(const TSdlInputSystem&) = delete;
    TSdlInputSystem& operator=(const TSdlInputSystem&) = delete;

    // Whether the game-controller subsystem started; without it there are no controllers or pads.
    bool ControllersReady() const { return m_ready; }

    std::unique_ptr<IKeyboardDevice> CreateKeyboard() override;
    std::unique_ptr<IMouseDevice> CreateMouse() override;
    int GameControllerCount() override;
    std::unique_ptr<IJoystickDevice> CreateJoystick(int index) override;
    TGamepadState ReadGamepads() override;

    // An SDL axis value (-32768 .. 32767) in the range min .. max with a dead zone (hundredths of a
    // percent of the travel each side of the centre that reads as the centre): outside the dead zone
    // the value grows evenly from the centre to the ends.
    static int32_t ScaleAxis(int raw, int32_t min, int32_t max, int deadZone);

private:
    void OpenNewPads();

    bool m_ready = false;
    // The pads open for ReadGamepads, by SDL instance id.
    std::map<SDL_JoystickID, SDL_GameController*> m_pads;
};

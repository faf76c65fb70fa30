#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Platform/InputSystem.hpp"

// Input devices without hardware: a test (or the headless driver) sets what the keyboard, the mouse,
// the game controllers and the gamepads report, and reads back what the game asked of them. Devices
// read this object's state at every read, so a change shows at the next poll. The object must
// outlive the devices it makes.
class THeadlessInput : public IInputSystem {
public:
    // One attached controller: what it reports, and the settings the game sent it.
    struct TController {
        std::string Name = "Headless controller";
        int Axes = 2;
        int Buttons = 8;
        TJoystickSample State;
        std::map<int, std::pair<int32_t, int32_t>> Ranges;  // by byte offset
        std::map<int, int> DeadZones;                       // by byte offset
        bool Autocenter = false;
        int Acquires = 0;
    };

    std::unique_ptr<IKeyboardDevice> CreateKeyboard() override;
    std::unique_ptr<IMouseDevice> CreateMouse() override;
    int GameControllerCount() override { return static_cast<int>(Controllers.size()); }
    std::unique_ptr<IJoystickDevice> CreateJoystick(int index) override;
    TGamepadState ReadGamepads() override { return Gamepad; }

    // Key bytes by key code: 0x80 while held.
    std::array<uint8_t, 256> Keys{};
    void SetKey(int code, bool down) { Keys[static_cast<size_t>(code)] = down ? 0x80 : 0; }
    // The mouse's movement since the last read (cleared by each read) and its buttons.
    TMouseSample Mouse;
    std::vector<TController> Controllers;
    TGamepadState Gamepad;
    // The next read of the keyboard (mouse) reports Lost, once.
    bool LoseKeyboard = false;
    bool LoseMouse = false;
    // Creating a device of this kind fails.
    bool RefuseKeyboard = false;

    // What the devices were asked.
    int KeyboardAcquires = 0;
    int MouseAcquires = 0;
    int KeyboardsCreated = 0;
    bool LastKeyboardExclusive = false;
    bool LastKeyboardForeground = false;
};

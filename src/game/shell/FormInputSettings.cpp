#include "game/shell/FormInputSettings.hpp"

#include <array>
#include <cstdint>

#include "engine/VeltoInput/TVeltoInput.hpp"

namespace {

// The key table as the form stores it ("Assigns": 32 little-endian codes): up, down, left, right,
// Space, left Ctrl, Enter, nothing for buttons 4 .. 26, Escape, left Alt.
// clang-format off
constexpr std::array<uint8_t, 128> kStoredAssigns = {
    200, 0, 0, 0, 208, 0, 0, 0, 203, 0, 0, 0, 205, 0, 0, 0,
    57, 0, 0, 0, 29, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 56, 0, 0, 0,
};
// clang-format on

}  // namespace

void ApplyInputSettings(TVeltoInput& input) {
    TKeyboard& keyboard = input.Keyboard();
    keyboard.SetEnabled(true);
    keyboard.SetForegroundOnly(true);
    keyboard.SetExclusive(false);
    (void)keyboard.ReadProperty(TKeyboard::kAssignsProperty, kStoredAssigns);

    TMouse& mouse = input.Mouse();
    mouse.SetEnabled(true);
    mouse.SetForegroundOnly(true);
    mouse.SetExclusive(false);

    TJoystick& joystick = input.Joystick();
    joystick.SetEnabled(false);
    joystick.SetForegroundOnly(true);
    joystick.SetExclusive(false);
    joystick.SetAutocenter(true);
    for (int offset : {JoystickOffset::X, JoystickOffset::Y, JoystickOffset::Z}) {
        joystick.SetDeadZone(offset, 20);
        joystick.SetRange(offset, 1000);
    }
}

#pragma once

#include <array>
#include <string>

#include "engine/VeltoInput/TCustomInput.hpp"

// One game controller, the index-th attached one: its X axis gives right and left, its Y axis down
// and up, its buttons buttons 1 .. 28. Every axis has a range and a dead zone, kept per byte offset
// of the axis in the 80-byte joystick record (TJoystickSample) and sent to the device when it is made.
// Whatever the settings say, a joystick is opened non-exclusive and for the foreground only.
class TJoystick : public TCustomInput {
public:
    static constexpr int kOffsets = JoystickOffset::RecordSize;
    static constexpr int kDefaultRange = 1000;
    static constexpr int kDefaultDeadZone = 20;

    // index 0 is the form's joystick; the component makes one more per further controller.
    TJoystick(TVeltoInput& owner, int index);

    void Initialize() override;
    void Poll() override;

    // Copies Autocenter, both axis tables, ForegroundOnly, Exclusive and, last, Enabled.
    void Assign(const TJoystick& source);

    int Index() const { return m_index; }
    // The controller's name; empty before it is found.
    const std::string& Identity() const { return m_identity; }
    int AxesCount() const { return m_axesCount; }
    int ButtonCount() const { return m_buttonCount; }
    bool Autocenter() const { return m_autocenter; }
    // Sent to the device when it exists.
    void SetAutocenter(bool value);

    // The axis at byte offset 0 .. 79 ranges -v .. +v; v below 0 is taken as 0. Other offsets are
    // ignored when set and read as 0.
    int Range(int offset) const;
    void SetRange(int offset, int value);
    // Percent of the axis travel around its centre that reads as the centre, 0 .. 100 (clamped).
    int DeadZone(int offset) const;
    void SetDeadZone(int offset, int value);

    int RangeX() const { return Range(JoystickOffset::X); }
    int RangeY() const { return Range(JoystickOffset::Y); }
    int RangeZ() const { return Range(JoystickOffset::Z); }
    void SetRangeX(int v) { SetRange(JoystickOffset::X, v); }
    void SetRangeY(int v) { SetRange(JoystickOffset::Y, v); }
    void SetRangeZ(int v) { SetRange(JoystickOffset::Z, v); }
    int DeadZoneX() const { return DeadZone(JoystickOffset::X); }
    int DeadZoneY() const { return DeadZone(JoystickOffset::Y); }
    int DeadZoneZ() const { return DeadZone(JoystickOffset::Z); }
    void SetDeadZoneX(int v) { SetDeadZone(JoystickOffset::X, v); }
    void SetDeadZoneY(int v) { SetDeadZone(JoystickOffset::Y, v); }
    void SetDeadZoneZ(int v) { SetDeadZone(JoystickOffset::Z, v); }

    // The last poll's raw state.
    TJoystickSample Raw;

private:
    static bool ValidOffset(int offset) { return offset >= 0 && offset < kOffsets; }
    IJoystickDevice* Device() const { return static_cast<IJoystickDevice*>(m_device.get()); }

    int m_index;
    std::string m_identity;
    int m_axesCount = 0;
    int m_buttonCount = 0;
    bool m_autocenter = true;
    std::array<int, kOffsets> m_range;
    std::array<int, kOffsets> m_deadZone;
};

/*
 * Opens the index-th game controller and turns its X and Y axes and its first 28 buttons into
 * input states. The range and dead-zone tables are kept per offset and pushed to the device in
 * Initialize, and again by each setter while a device exists.
 */
#include "engine/VeltoInput/TJoystick.hpp"

#include <algorithm>

TJoystick::TJoystick(TVeltoInput& owner, int index) : TCustomInput(owner), m_index(index) {
    m_range.fill(kDefaultRange);
    m_deadZone.fill(kDefaultDeadZone);
}

void TJoystick::Initialize() {
    // Dropping the old device first means any failed step below leaves m_initialized false.
    ReleaseDevice();
    IInputSystem* system = System();
    if (!system)
        return;
    // An index past the attached controllers, or a disabled joystick, gets no device.
    if (m_index >= system->GameControllerCount() || !Enabled())
        return;
    std::unique_ptr<IJoystickDevice> device = system->CreateJoystick(m_index);
    if (!device)
        return;
    // The name and counts are kept even if setting the cooperative level then fails.
    m_identity = device->Name();
    m_buttonCount = device->ButtonCount();
    m_axesCount = device->AxesCount();
    if (!device->SetCooperativeLevel(Window(), false, true))
        return;
    // Offsets without an axis refuse their settings, as they should; only the axes take them.
    (void)device->SetAutocenter(m_autocenter);
    for (int offset = 0; offset < kOffsets; ++offset) {
        const int range = m_range[static_cast<size_t>(offset)];
        (void)device->SetRange(offset, -range, range);
    }
    for (int offset = 0; offset < kOffsets; ++offset)
        (void)device->SetDeadZone(offset, m_deadZone[static_cast<size_t>(offset)] * 100);
    m_device = std::move(device);
    m_initialized = true;
}

void TJoystick::Poll() {
    // The device is polled before it is read; Read itself handles a missing or uninitialised
    // device.
    if (m_initialized && Device())
        (void)Device()->Poll();
    if (!Read(Device(), Raw))
        return;
    InputStates active;
    const int32_t x = Raw.Axes[0];
    const int32_t y = Raw.Axes[1];
    // Any non-zero position counts, so centring relies on the device's dead zone rather than a
    // threshold here.
    if (x > 0)
        active.set(InputState::Right);
    if (x < 0)
        active.set(InputState::Left);
    if (y > 0)
        active.set(InputState::Down);
    if (y < 0)
        active.set(InputState::Up);
    // Buttons beyond the 28th have no state.
    const int buttons = std::min({m_buttonCount, 28, static_cast<int>(Raw.Buttons.size())});
    for (int k = 0; k < buttons; ++k) {
        // A set high bit marks a pressed button; button index k becomes state 4 + k.
        if ((Raw.Buttons[static_cast<size_t>(k)] & 0x80) != 0)
            active.set(static_cast<size_t>(InputState::Button(k + 1)));
    }
    TakeActive(active);
}

void TJoystick::Assign(const TJoystick& source) {
    SetAutocenter(source.m_autocenter);
    m_range = source.m_range;
    m_deadZone = source.m_deadZone;
    SetForegroundOnly(source.ForegroundOnly());
    SetExclusive(source.Exclusive());
    // Enabled comes last, so a device it makes already uses the copied settings.
    SetEnabled(source.Enabled());
}

void TJoystick::SetAutocenter(bool value) {
    if (value == m_autocenter)
        return;
    m_autocenter = value;
    if (Device())
        (void)Device()->SetAutocenter(value);
}

int TJoystick::Range(int offset) const {
    return ValidOffset(offset) ? m_range[static_cast<size_t>(offset)] : 0;
}

void TJoystick::SetRange(int offset, int value) {
    if (!ValidOffset(offset))
        return;
    // A negative value becomes 0, giving the range 0 .. 0.
    const int range = std::max(value, 0);
    m_range[static_cast<size_t>(offset)] = range;
    if (Device())
        (void)Device()->SetRange(offset, -range, range);
}

int TJoystick::DeadZone(int offset) const {
    return ValidOffset(offset) ? m_deadZone[static_cast<size_t>(offset)] : 0;
}

void TJoystick::SetDeadZone(int offset, int value) {
    if (!ValidOffset(offset))
        return;
    const int zone = std::clamp(value, 0, 100);
    m_deadZone[static_cast<size_t>(offset)] = zone;
    if (Device())
        (void)Device()->SetDeadZone(offset, zone * 100);
}

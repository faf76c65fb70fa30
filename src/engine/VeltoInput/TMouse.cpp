/*
 * Turns the system mouse into input states: Initialize gets a device from the input system and
 * keeps it only once its cooperative level is set, and Poll reads a sample into Raw and maps
 * movement signs and button bits to the set given to TakeActive.
 */
#include "engine/VeltoInput/TMouse.hpp"

void TMouse::Initialize() {
    ReleaseDevice();
    IInputSystem* system = System();
    if (!Enabled() || !system)
        return;
    std::unique_ptr<IMouseDevice> device = system->CreateMouse();
    if (!device || !device->SetCooperativeLevel(Window(), Exclusive(), ForegroundOnly()))
        return;
    m_device = std::move(device);
    m_initialized = true;
}

void TMouse::Poll() {
    if (!Read(static_cast<IMouseDevice*>(m_device.get()), Raw))
        return;
    InputStates active;
    // Only the sign counts: Raw.X = 3, Raw.Y = -2 sets Right and Up; zero sets neither.
    if (Raw.X > 0)
        active.set(InputState::Right);
    if (Raw.X < 0)
        active.set(InputState::Left);
    if (Raw.Y > 0)
        active.set(InputState::Down);
    if (Raw.Y < 0)
        active.set(InputState::Up);
    for (int k = 0; k < 4; ++k) {
        // A set high bit means pressed; Buttons[0] becomes button 1.
        if ((Raw.Buttons[static_cast<size_t>(k)] & 0x80) != 0)
            active.set(static_cast<size_t>(InputState::Button(k + 1)));
    }
    TakeActive(active);
}

void TMouse::Assign(const TMouse& source) {
    SetEnabled(source.Enabled());
    SetForegroundOnly(source.ForegroundOnly());
    SetExclusive(source.Exclusive());
}

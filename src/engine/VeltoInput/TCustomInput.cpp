/*
 * Holds the device lifecycle shared by all input devices. Enabling and changes to the foreground
 * or exclusive flag re-run the derived class's Initialize and then Acquire, while disabling goes
 * through ReleaseDevice. TakeActive turns each poll's active set into States, Pressed and Held.
 */
#include "engine/VeltoInput/TCustomInput.hpp"

#include "engine/VeltoInput/TVeltoInput.hpp"

IInputSystem* TCustomInput::System() const {
    return m_owner.System();
}

IWindow* TCustomInput::Window() const {
    return m_owner.Window();
}

void TCustomInput::Acquire() {
    if (m_device)
        (void)m_device->Acquire();
}

void TCustomInput::ReleaseDevice() {
    if (m_device)
        m_device->Unacquire();
    m_device.reset();
    m_initialized = false;
}

void TCustomInput::SetEnabled(bool value) {
    if (value) {
        m_enabled = true;
        // If the component has no input system yet, this only sets the flag, and the device is
        // made later by the component.
        if (!m_initialized && m_owner.Initialized()) {
            Initialize();
            Acquire();
        }
    } else {
        if (m_initialized)
            ReleaseDevice();
        m_enabled = false;
    }
}

void TCustomInput::SetForegroundOnly(bool value) {
    if (value == m_foregroundOnly)
        return;
    m_foregroundOnly = value;
    if (m_initialized) {
        Initialize();
        Acquire();
    }
}

void TCustomInput::SetExclusive(bool value) {
    if (value == m_exclusive)
        return;
    m_exclusive = value;
    if (m_initialized) {
        Initialize();
        Acquire();
    }
}

// Pressed is never cleared here; Read clears it before each poll. A state active in two polls in a
// row sets Pressed and Held in the first, and in the second, with Held already set, stays out of
// Pressed.
void TCustomInput::TakeActive(const InputStates& active) {
    States = active;
    for (int s = 0; s < InputState::Count; ++s) {
        if (!active[static_cast<size_t>(s)]) {
            Held.reset(static_cast<size_t>(s));
        } else if (!Held[static_cast<size_t>(s)]) {
            Pressed.set(static_cast<size_t>(s));
            Held.set(static_cast<size_t>(s));
        }
    }
}

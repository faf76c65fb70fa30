#pragma once

#include <bitset>
#include <memory>

#include "engine/Core/Platform/InputSystem.hpp"

class TVeltoInput;

// A set of the 32 abstract input states: 0 up, 1 down, 2 left, 3 right, 4 + n button n + 1.
using InputStates = std::bitset<32>;

namespace InputState {
constexpr int Up = 0, Down = 1, Left = 2, Right = 3;
constexpr int Count = 32;
// State of button n (1 .. 28).
constexpr int Button(int n) {
    return 3 + n;
}
}  // namespace InputState

// Base of the input devices (keyboard, mouse, joystick): each poll turns the device's raw state into
// the states active now (States) and the ones that became active in this poll (Pressed). Owned by
// the input component; main thread only.
class TCustomInput {
public:
    explicit TCustomInput(TVeltoInput& owner) : m_owner(owner) {}
    virtual ~TCustomInput() = default;
    TCustomInput(const TCustomInput&) = delete;
    TCustomInput& operator=(const TCustomInput&) = delete;

    // Creates and configures the device when the device is enabled and the component has its input
    // system; any failing step leaves the device uninitialised (and polling empty).
    virtual void Initialize() {}
    // Fills States and Pressed from the device.
    virtual void Poll() = 0;

    // Acquires the device, when there is one.
    void Acquire();
    // Releases the device; the device is uninitialised afterwards.
    void ReleaseDevice();

    bool Initialized() const { return m_initialized; }
    bool Enabled() const { return m_enabled; }
    // Enabling initialises and acquires the device at once when the component is initialised;
    // disabling releases it.
    void SetEnabled(bool value);
    bool ForegroundOnly() const { return m_foregroundOnly; }
    bool Exclusive() const { return m_exclusive; }
    // A change on an initialised device initialises and acquires it again.
    void SetForegroundOnly(bool value);
    void SetExclusive(bool value);

    InputStates States;
    InputStates Pressed;
    // The states active so far, for telling new ones.
    InputStates Held;

protected:
    // Pressed gets the active states that were not held; Held follows the active states.
    void TakeActive(const InputStates& active);
    // Clears States and Pressed and reads the device: false when there is no initialised device or
    // the read failed (a lost device is acquired again for the next poll).
    template <class Device, class State>
    bool Read(Device* device, State& state);
    // The input system, nullptr while the component has none.
    IInputSystem* System() const;
    // The window the component works for (the form's).
    IWindow* Window() const;
    TVeltoInput& Owner() const { return m_owner; }

    std::unique_ptr<IInputDevice> m_device;
    bool m_initialized = false;

private:
    TVeltoInput& m_owner;
    bool m_enabled = false;
    bool m_foregroundOnly = true;
    bool m_exclusive = false;
};

template <class Device, class State>
bool TCustomInput::Read(Device* device, State& state) {
    States.reset();
    Pressed.reset();
    if (!m_initialized || !device)
        return false;
    const TInputResult result = device->GetState(state);
    if (result == TInputResult::Lost) {
        (void)device->Acquire();
        return false;
    }
    return result == TInputResult::Ok;
}

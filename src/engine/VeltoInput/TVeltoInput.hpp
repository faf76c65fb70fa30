#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoInput/TGamepadControl.hpp"
#include "engine/VeltoInput/TJoystick.hpp"
#include "engine/VeltoInput/TKeyboard.hpp"
#include "engine/VeltoInput/TMouse.hpp"

class IWindow;
struct TWindowMessage;

// The input component of the form: one keyboard, one mouse and a list of joysticks (the form's
// joystick, then one per further attached game controller), polled once per game frame. Devices are
// made when the screen makes its device (InitDevices) and again when a controller is attached or
// detached; they are acquired again whenever the window gets the focus back.
//
// Beside the devices it runs the gamepad control (TGamepadControl), which lets a gamepad stand in for
// the keyboard and the mouse.
//
// Lifetime: made with the form, which must be among its owners (a root component with an
// application); main thread only.
class TVeltoInput : public TComponent {
public:
    using TInputEvent = std::function<void(TVeltoInput& sender)>;

    // Throws std::runtime_error("VeltoInput: No Form present!") when no owner is a form. Makes the
    // devices' objects and hooks the form's window; no device is created yet.
    explicit TVeltoInput(TComponent* owner);
    // Releases every device and unhooks.
    ~TVeltoInput() override;

    TDeviceRole DeviceRole() const override { return TDeviceRole::Input; }
    void DeviceInit() override { InitDevices(); }

    // Releases the devices, takes the host's input system and creates the keyboard, the mouse and
    // one joystick per attached controller (settings copied from the form's joystick), then acquires
    // them. Without an input system the component stays uninitialised and every device polls empty.
    void InitDevices();
    void ReleaseDevices();
    // Polls every device, then raises OnKeyboard, OnMouse and OnJoystick (the form's joystick) for a
    // device whose States or Pressed is not empty.
    void Poll();
    // Acquires every device again (the window got the focus back).
    void AcquireAll();

    bool Initialized() const { return m_initialized; }
    TKeyboard& Keyboard() { return *m_keyboard; }
    TMouse& Mouse() { return *m_mouse; }
    // The form's joystick, the first of Joysticks.
    TJoystick& Joystick() { return *m_joystick; }
    const std::vector<TJoystick*>& Joysticks() const { return m_joysticks; }
    TGamepadControl& Gamepad() { return *m_gamepad; }

    // The input system while initialised, else nullptr.
    IInputSystem* System() const { return m_system; }
    // The form's window.
    IWindow* Window() const { return m_window; }

    TInputEvent OnKeyboard;
    TInputEvent OnMouse;
    TInputEvent OnJoystick;

private:
    bool HandleMessage(const TWindowMessage& message);

    IWindow* m_window = nullptr;
    int m_hookId = 0;
    IInputSystem* m_system = nullptr;
    bool m_initialized = false;
    std::unique_ptr<TKeyboard> m_keyboard;
    std::unique_ptr<TMouse> m_mouse;
    std::unique_ptr<TJoystick> m_joystick;
    // The joysticks made for further controllers.
    std::vector<std::unique_ptr<TJoystick>> m_moreJoysticks;
    std::vector<TJoystick*> m_joysticks;
    std::unique_ptr<TGamepadControl> m_gamepad;
};

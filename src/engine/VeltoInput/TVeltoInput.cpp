#include "engine/VeltoInput/TVeltoInput.hpp"

#include <stdexcept>

#include "engine/Core/Platform/Application.hpp"

namespace {

// The form among the owners: the root of the owner chain, when it carries the application whose
// main window it is.
TComponent* FormOf(TComponent* owner) {
    TComponent* root = nullptr;
    for (TComponent* c = owner; c; c = c->Owner())
        root = c;
    if (!root || !root->Host().App)
        return nullptr;
    return root;
}

}  // namespace

TVeltoInput::TVeltoInput(TComponent* owner) : TComponent(owner) {
    TComponent* form = FormOf(owner);
    if (!form)
        throw std::runtime_error("VeltoInput: No Form present!");
    m_keyboard = std::make_unique<TKeyboard>(*this);
    m_mouse = std::make_unique<TMouse>(*this);
    m_joystick = std::make_unique<TJoystick>(*this, 0);
    m_joysticks.push_back(m_joystick.get());
    m_gamepad = std::make_unique<TGamepadControl>(*this);
    m_window = &form->Host().App->MainWindow();
    m_hookId = m_window->AddMessageHook([this](const TWindowMessage& m) { return HandleMessage(m); });
}

TVeltoInput::~TVeltoInput() {
    if (m_window && m_hookId != 0)
        m_window->RemoveMessageHook(m_hookId);
    ReleaseDevices();
    m_joystick->ReleaseDevice();
}

// Only watches: every message goes on to the GUI and the form.
bool TVeltoInput::HandleMessage(const TWindowMessage& m) {
    if (m.Kind == TWindowMessage::TKind::Activate && m.Active)
        AcquireAll();
    else if (m.Kind == TWindowMessage::TKind::DevicesChanged && m_initialized)
        InitDevices();
    return false;
}

// In the order the devices have always been set up; a joystick made for a further controller takes
// the form joystick's settings, Enabled last (which initialises it at once when enabled).
void TVeltoInput::InitDevices() {
    ReleaseDevices();
    m_system = Host().Input;
    if (!m_system)
        return;
    m_initialized = true;
    m_keyboard->Initialize();
    m_mouse->Initialize();
    const int controllers = m_system->GameControllerCount();
    for (int index = 1; index < controllers; ++index) {
        m_moreJoysticks.push_back(std::make_unique<TJoystick>(*this, index));
        TJoystick& joystick = *m_moreJoysticks.back();
        m_joysticks.push_back(&joystick);
        joystick.Assign(*m_joystick);
    }
    for (TJoystick* joystick : m_joysticks)
        joystick->Initialize();
    AcquireAll();
    m_gamepad->Start();
}

// NOTE: the form's joystick keeps its device here; its next Initialize replaces it.
void TVeltoInput::ReleaseDevices() {
    m_gamepad->Stop();
    m_initialized = false;
    m_keyboard->ReleaseDevice();
    m_mouse->ReleaseDevice();
    for (const std::unique_ptr<TJoystick>& joystick : m_moreJoysticks)
        joystick->ReleaseDevice();
    m_moreJoysticks.clear();
    m_joysticks.resize(1);
    m_system = nullptr;
}

void TVeltoInput::AcquireAll() {
    m_keyboard->Acquire();
    m_mouse->Acquire();
    for (TJoystick* joystick : m_joysticks)
        joystick->Acquire();
}

void TVeltoInput::Poll() {
    m_keyboard->Poll();
    m_mouse->Poll();
    for (TJoystick* joystick : m_joysticks)
        joystick->Poll();
    const auto raise = [this](const TInputEvent& event, const TCustomInput& device) {
        if (event && (device.States.any() || device.Pressed.any())) {
            const TInputEvent handler = event;
            handler(*this);
        }
    };
    raise(OnKeyboard, *m_keyboard);
    raise(OnMouse, *m_mouse);
    raise(OnJoystick, *m_joystick);
}

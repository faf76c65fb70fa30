/*
 * Wraps SDL's keyboard state, relative mouse, raw joysticks and game controllers in the engine's
 * input device interfaces. Keyboard and mouse share TSdlDeviceBase, which keeps the window and the
 * acquired flag; each GetState first runs Check, so a foreground device whose window lost the
 * keyboard focus reports Lost once and then Failed until Acquire is called again. Joysticks are
 * read straight from SDL with per-axis range and dead zone applied by ScaleAxis. ReadGamepads
 * merges every open game controller into one TGamepadState, opening new pads and closing detached
 * ones on each call. The system's constructor must succeed in starting the game-controller
 * subsystem for any joystick or pad call to do more than return empty.
 */
#include "platform/sdl/TSdlInputSystem.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Core/Platform/Application.hpp"
#include "platform/sdl/SdlScanCodes.hpp"

namespace {

// A window is in front when it has the keyboard focus; a window with no SDL window always is.
bool InFront(IWindow* window) {
    // A null window or one whose NativeHandle is null yields no SDL window, which counts as in
    // front.
    SDL_Window* native = window ? static_cast<SDL_Window*>(window->NativeHandle()) : nullptr;
    return !native || SDL_GetKeyboardFocus() == native;
}

// What keyboard and mouse share: the cooperative level and acquisition.
class TSdlDeviceBase {
public:
    bool SetLevel(IWindow* window, bool exclusive, bool foregroundOnly) {
        m_window = window;
        m_exclusive = exclusive;
        m_foregroundOnly = foregroundOnly;
        return true;
    }
    bool AcquireIfInFront() {
        // A device that is not foreground-only is always acquired; otherwise acquisition fails
        // while another window has the keyboard focus, and Acquire must be called again later.
        m_acquired = !m_foregroundOnly || InFront(m_window);
        return m_acquired;
    }
    // Ok while it may be read; Lost when a foreground device's window went to the back.
    TInputResult Check() {
        // Losing the focus drops the acquisition, so only the first read after the switch returns
        // Lost and later reads return Failed.
        if (m_acquired && m_foregroundOnly && !InFront(m_window)) {
            m_acquired = false;
            return TInputResult::Lost;
        }
        return m_acquired ? TInputResult::Ok : TInputResult::Failed;
    }

protected:
    IWindow* m_window = nullptr;
    bool m_exclusive = false;
    bool m_foregroundOnly = true;
    bool m_acquired = false;
};

class TSdlKeyboard : public IKeyboardDevice, private TSdlDeviceBase {
public:
    bool SetCooperativeLevel(IWindow* window, bool exclusive, bool foregroundOnly) override {
        return SetLevel(window, exclusive, foregroundOnly);
    }
    bool Acquire() override { return AcquireIfInFront(); }
    void Unacquire() override { m_acquired = false; }
    TInputResult GetState(std::array<uint8_t, 256>& keys) override {
        const TInputResult result = Check();
        if (result != TInputResult::Ok)
            return result;
        // SDL's state array is indexed by SDL scancode and holds count entries; the pair.Sdl <
        // count test keeps table entries beyond that length from reading past it.
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        keys.fill(0);
        // Keys missing from ScanCodeTable stay 0; a held key sets 0x80 at its mapped game key
        // code.
        for (const TScanCodePair& pair : ScanCodeTable()) {
            if (pair.Sdl < count && state[pair.Sdl])
                keys[static_cast<size_t>(pair.Dik)] = 0x80;
        }
        return TInputResult::Ok;
    }
};

// The wheel has no state to read in SDL, only events: a watch adds them up between reads.
class TSdlMouse : public IMouseDevice, private TSdlDeviceBase {
public:
    // The watch sees every wheel event as SDL adds it, so notches between two GetState calls are
    // counted even if the loop has already handed the event to the window.
    TSdlMouse() { SDL_AddEventWatch(&TSdlMouse::Watch, this); }
    ~TSdlMouse() override {
        // The watch is removed first, so it cannot touch this object once destruction has begun;
        // Unacquire then leaves relative mode if this mouse had turned it on.
        SDL_DelEventWatch(&TSdlMouse::Watch, this);
        Unacquire();
    }
    bool SetCooperativeLevel(IWindow* window, bool exclusive, bool foregroundOnly) override {
        return SetLevel(window, exclusive, foregroundOnly);
    }
    bool Acquire() override {
        if (!AcquireIfInFront())
            return false;
        // Only an exclusive mouse enters relative mode, which hides the cursor and keeps motion
        // coming at the window edges.
        if (m_exclusive)
            SDL_SetRelativeMouseMode(SDL_TRUE);
        // Movement counts from the acquisition on.
        SDL_GetRelativeMouseState(nullptr, nullptr);
        return true;
    }
    void Unacquire() override {
        if (m_acquired && m_exclusive)
            SDL_SetRelativeMouseMode(SDL_FALSE);
        m_acquired = false;
    }
    TInputResult GetState(TMouseSample& state) override {
        const TInputResult result = Check();
        if (result != TInputResult::Ok)
            return result;
        int x = 0, y = 0;
        // Returns the motion since the previous call and resets it, so X and Y are deltas between
        // reads.
        SDL_GetRelativeMouseState(&x, &y);
        const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
        state.X = x;
        state.Y = y;
        // One wheel notch counts 120, as on the reference platform.
        state.Z = m_wheel.exchange(0) * 120;
        // Buttons[0] to [3] are left, right, middle and the first extra button; a pressed button
        // reads 0x80.
        const Uint32 masks[4] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
        for (size_t k = 0; k < 4; ++k)
            state.Buttons[k] = (buttons & masks[k]) ? 0x80 : 0;
        return TInputResult::Ok;
    }

private:
    // Returns 1 for every event; wheel events are only counted, never consumed.
    static int SDLCALL Watch(void* self, SDL_Event* event) {
        if (event->type == SDL_MOUSEWHEEL) {
            // A flipped wheel is negated so that positive steps mean the same physical direction
            // on every device; three notches since the last read give Z = 360.
            const int steps =
                event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event->wheel.y : event->wheel.y;
            static_cast<TSdlMouse*>(self)->m_wheel += steps;
        }
        return 1;
    }
    // Atomic, so that the watch and GetState can update and reset it from different threads.
    std::atomic<int> m_wheel{0};
};

class TSdlJoystick : public IJoystickDevice {
public:
    explicit TSdlJoystick(SDL_Joystick* joystick) : m_joystick(joystick) {
        const char* name = SDL_JoystickName(joystick);
        m_name = name ? name : "";
        // A negative SDL count (an error) becomes 0; buttons are clamped to 32 and hats to 4, the
        // counts GetState writes.
        m_axes = std::max(SDL_JoystickNumAxes(joystick), 0);
        m_buttons = std::clamp(SDL_JoystickNumButtons(joystick), 0, 32);
        m_hats = std::clamp(SDL_JoystickNumHats(joystick), 0, 4);
        for (TAxis& axis : m_axisSettings)
            axis = TAxis{};
    }
    ~TSdlJoystick() override { SDL_JoystickClose(m_joystick); }

    bool SetCooperativeLevel(IWindow*, bool, bool) override { return true; }
    // Acquisition only checks that the joystick is still attached; there is no cooperative level
    // for joysticks.
    bool Acquire() override { return SDL_JoystickGetAttached(m_joystick) == SDL_TRUE; }
    void Unacquire() override {}
    std::string Name() const override { return m_name; }
    int AxesCount() const override { return m_axes; }
    int ButtonCount() const override { return m_buttons; }
    TInputResult Poll() override {
        // Refreshes the state of all open joysticks, not only this one.
        SDL_JoystickUpdate();
        return SDL_JoystickGetAttached(m_joystick) ? TInputResult::Ok : TInputResult::Failed;
    }
    TInputResult GetState(TJoystickSample& state) override {
        if (!SDL_JoystickGetAttached(m_joystick))
            return TInputResult::Failed;
        // Cleared first, so slots beyond this joystick's axes, hats and buttons keep the sample's
        // default values.
        state = TJoystickSample{};
        // At most 8 axes are read: axes 0 to 5 go to Axes and 6 and 7 to Sliders.
        for (int i = 0; i < std::min(m_axes, 8); ++i) {
            const TAxis& a = m_axisSettings[static_cast<size_t>(i)];
            const int32_t value =
                TSdlInputSystem::ScaleAxis(SDL_JoystickGetAxis(m_joystick, i), a.Min, a.Max, a.DeadZone);
            if (i < 6)
                state.Axes[static_cast<size_t>(i)] = value;
            else
                state.Sliders[static_cast<size_t>(i - 6)] = value;
        }
        for (int h = 0; h < m_hats; ++h)
            state.POV[static_cast<size_t>(h)] = PovOf(SDL_JoystickGetHat(m_joystick, h));
        for (int b = 0; b < m_buttons; ++b)
            state.Buttons[static_cast<size_t>(b)] = SDL_JoystickGetButton(m_joystick, b) ? 0x80 : 0;
        return TInputResult::Ok;
    }
    bool SetRange(int offset, int32_t min, int32_t max) override {
        TAxis* axis = AxisAt(offset);
        // A range with min equal to max is allowed and makes the axis always read that value.
        if (!axis || min > max)
            return false;
        axis->Min = min;
        axis->Max = max;
        return true;
    }
    bool SetDeadZone(int offset, int hundredths) override {
        TAxis* axis = AxisAt(offset);
        if (!axis)
            return false;
        // 10000 or more makes the whole travel dead, so the axis always reads its centre.
        axis->DeadZone = std::clamp(hundredths, 0, 10000);
        return true;
    }
    bool SetAutocenter(bool) override { return false; }

private:
    struct TAxis {
        int32_t Min = -32768;
        int32_t Max = 32767;
        int DeadZone = 0;
    };
    TAxis* AxisAt(int offset) {
        // Offsets count in steps of 4 per axis: offset 12 selects axis 3, while offset 6, a
        // negative offset or an axis beyond the first 8 read returns nullptr.
        if (offset < 0 || offset % 4 != 0 || offset / 4 >= std::min(m_axes, 8))
            return nullptr;
        return &m_axisSettings[static_cast<size_t>(offset / 4)];
    }
    // A hat as a point-of-view angle in hundredths of degrees clockwise from up.
    static uint32_t PovOf(Uint8 hat) {
        switch (hat) {
            case SDL_HAT_UP:
                return 0;
            case SDL_HAT_RIGHTUP:
                return 4500;
            case SDL_HAT_RIGHT:
                return 9000;
            case SDL_HAT_RIGHTDOWN:
                return 13500;
            case SDL_HAT_DOWN:
                return 18000;
            case SDL_HAT_LEFTDOWN:
                return 22500;
            case SDL_HAT_LEFT:
                return 27000;
            case SDL_HAT_LEFTUP:
                return 31500;
            default:
                // SDL_HAT_CENTERED and any combination not listed read 0xFFFFFFFF rather than an
                // angle.
                return 0xFFFFFFFFu;
        }
    }

    SDL_Joystick* m_joystick;
    std::string m_name;
    int m_axes = 0, m_buttons = 0, m_hats = 0;
    std::array<TAxis, 8> m_axisSettings;
};

}  // namespace

TSdlInputSystem::TSdlInputSystem() {
    // SDL_INIT_GAMECONTROLLER also starts the joystick subsystem; on failure m_ready stays false
    // and every controller call returns empty.
    m_ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_ready)
        return;
    // Ignored event types never enter SDL's queue, so they neither wake the loop nor reach
    // Dispatch; device added and removed events are not in the list and stay on.
    for (Uint32 type :
         {SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP,
          SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        SDL_EventState(type, SDL_IGNORE);
    }
}

TSdlInputSystem::~TSdlInputSystem() {
    // Pads are closed while the subsystem still runs, before SDL_QuitSubSystem stops it.
    for (auto& [id, pad] : m_pads)
        SDL_GameControllerClose(pad);
    m_pads.clear();
    if (m_ready)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::unique_ptr<IKeyboardDevice> TSdlInputSystem::CreateKeyboard() {
    return std::make_unique<TSdlKeyboard>();
}

std::unique_ptr<IMouseDevice> TSdlInputSystem::CreateMouse() {
    return std::make_unique<TSdlMouse>();
}

int TSdlInputSystem::GameControllerCount() {
    if (!m_ready)
        return 0;
    SDL_JoystickUpdate();
    // A negative SDL count (an error) reads as 0.
    return std::max(SDL_NumJoysticks(), 0);
}

std::unique_ptr<IJoystickDevice> TSdlInputSystem::CreateJoystick(int index) {
    // The index is checked against SDL's current count; the returned device owns the opened
    // joystick and closes it when destroyed.
    if (!m_ready || index < 0 || index >= SDL_NumJoysticks())
        return nullptr;
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick)
        return nullptr;
    return std::make_unique<TSdlJoystick>(joystick);
}

void TSdlInputSystem::OpenNewPads() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Only joysticks SDL has a controller mapping for become pads; others are left to
        // CreateJoystick.
        if (!SDL_IsGameController(i))
            continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        // The instance id stays the same while a pad is attached, so a pad already in m_pads is
        // not opened twice.
        if (id < 0 || m_pads.count(id))
            continue;
        if (SDL_GameController* pad = SDL_GameControllerOpen(i))
            m_pads[id] = pad;
    }
}

TGamepadState TSdlInputSystem::ReadGamepads() {
    TGamepadState state;
    if (!m_ready)
        return state;
    SDL_JoystickUpdate();
    OpenNewPads();
    for (auto it = m_pads.begin(); it != m_pads.end();) {
        SDL_GameController* pad = it->second;
        // A detached pad is closed and erased here; erase returns the next iterator, so the loop
        // goes on without skipping an entry.
        if (!SDL_GameControllerGetAttached(pad)) {
            SDL_GameControllerClose(pad);
            it = m_pads.erase(it);
            continue;
        }
        // The iterator moves on before the pad is read; pad was copied out above, so the rest of
        // the body does not need it.
        ++it;
        // Connected is true when at least one attached pad is open.
        state.Connected = true;
        const auto held = [pad](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(pad, b) != 0;
        };
        // Buttons are or-ed over all pads, so a button held on any pad reads as held.
        state.A |= held(SDL_CONTROLLER_BUTTON_A);
        state.B |= held(SDL_CONTROLLER_BUTTON_B);
        state.Start |= held(SDL_CONTROLLER_BUTTON_START);
        state.Up |= held(SDL_CONTROLLER_BUTTON_DPAD_UP);
        state.Down |= held(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        state.Left |= held(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        state.Right |= held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        // The stick of the pad pushed furthest wins: a pad at (1000, -2000) sums 3000 and loses to
        // one at (5000, 0), which sums 5000.
        if (std::abs(x) + std::abs(y) > std::abs(state.LeftX) + std::abs(state.LeftY)) {
            state.LeftX = x;
            state.LeftY = y;
        }
    }
    return state;
}

int32_t TSdlInputSystem::ScaleAxis(int raw, int32_t min, int32_t max, int deadZone) {
    // Negative values divide by 32768 and positive by 32767, so both ends map to exactly -1 and 1.
    const double n = raw < 0 ? raw / 32768.0 : raw / 32767.0;
    const double zone = std::clamp(deadZone, 0, 10000) / 10000.0;
    double t = 0;
    // With raw 16384 and a dead zone of 2000, n is about 0.50002, zone is 0.2 and t is (0.50002 -
    // 0.2) / 0.8, about 0.375; a zone of 1 leaves t at 0.
    if (std::abs(n) > zone && zone < 1)
        t = (n < 0 ? -1 : 1) * (std::abs(n) - zone) / (1 - zone);
    // The centre in whole numbers, so that a resting axis of -32768 .. 32767 reads 0.
    if (t == 0)
        return static_cast<int32_t>((static_cast<int64_t>(min) + max) / 2);
    // Continuing the example with min -1000 and max 1000, centre is 0 and half 1000, so the result
    // is lround(375.025) = 375; t of -1 or 1 gives min or max exactly.
    const double centre = (static_cast<double>(min) + max) / 2;
    const double half = (static_cast<double>(max) - min) / 2;
    return static_cast<int32_t>(std::lround(centre + t * half));
}

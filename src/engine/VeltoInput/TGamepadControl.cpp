/*
 * Runs the gamepad's timer-driven look at the pads. Each Tick reads the pad state, picks a mode
 * from the visible, enabled controls of the sibling GUI, and sends key, character and mouse
 * messages to the window through SetKey, TypeChar and SetMouseButton. m_keys and m_mouseDown
 * record what the pad holds, so a mode change, a disconnect or ReleaseAll lets go of exactly that.
 * m_prev keeps the last look for buttons that act on a press, and the TRepeat fields time the
 * typing directions.
 */
#include "engine/VeltoInput/TGamepadControl.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/Platform/Clock.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "engine/VeltoInput/TVeltoInput.hpp"

namespace {

// The left stick counts as a direction key past half its travel, and lets go below a third, so a
// stick resting near the line does not flicker the key.
constexpr int kStickOn = 16384;
constexpr int kStickOff = 10923;
// Below this the stick does not move the pointer.
constexpr double kStickDeadZone = 0.2;

// sign turns the axis so one comparison serves both directions: LeftY -20000 with sign -1 gives
// 20000, which passes 16384 and holds Up from rest; once held, Up stays held until the value drops
// to 10923 or less.
bool StickHolds(int value, int sign, bool heldBefore) {
    const int v = value * sign;
    return v > (heldBefore ? kStickOff : kStickOn);
}

// Pointer speed from a stick axis: none in the dead zone, then growing with the square of the push.
double StickSpeed(int value) {
    // The clamp keeps -32768 at -1. Half a push (16384) gives n near 0.5 and beyond (0.5 - 0.2) /
    // 0.8 = 0.375, so the speed is 0.375 squared times 720, about 101 pixels per second; a full
    // push gives 720.
    const double n = std::clamp(value / 32767.0, -1.0, 1.0);
    const double beyond = (std::abs(n) - kStickDeadZone) / (1 - kStickDeadZone);
    if (beyond <= 0)
        return 0;
    return (n < 0 ? -1 : 1) * beyond * beyond * TGamepadControl::kStickSpeed;
}

// The character a key types as the keyboard sends it after the key-down.
char32_t ControlCharOf(int vk) {
    // SetKey sends this after the key-down; keys mapped to 0 type nothing.
    switch (vk) {
        case VK::Back:
            return 8;
        case VK::Return:
            return 13;
        case VK::Escape:
            return 27;
        default:
            return 0;
    }
}

}  // namespace

TGamepadControl::~TGamepadControl() {
    Stop();
}

uint32_t TGamepadControl::Now() const {
    const IClock* clock = m_input.Host().Clock;
    return clock ? clock->Milliseconds() : 0;
}

IWindow* TGamepadControl::Window() const {
    return m_input.Window();
}

void TGamepadControl::Start() {
    // Stopping first keeps a second Start from leaving two timers running.
    Stop();
    IApplication* app = m_input.Host().App;
    if (!app || !m_input.System())
        return;
    m_timer = app->SetTimer(kTickMs, [this] { Tick(); });
    // Measures the first look's elapsed time from the start, not from an old tick.
    m_lastTick = Now();
}

void TGamepadControl::Stop() {
    if (m_timer != 0) {
        if (IApplication* app = m_input.Host().App)
            app->KillTimer(m_timer);
    }
    // Cleared even without an application, so Running reports false afterwards.
    m_timer = 0;
}

TGamepadControl::TMode TGamepadControl::ModeFor(const TVeltoGUI* gui) const {
    if (!gui)
        return TMode::Play;
    // Only visible, enabled lists and components count. A focused edit alone gives Typing, a
    // focused edit beside a button gives Pointer, and nothing to count gives Play.
    bool pointTargets = false;
    bool focusedEdit = false;
    for (const std::unique_ptr<TVeltoGUIList>& list : gui->Lists()) {
        if (!list->Visible || !list->Enabled)
            continue;
        for (const std::unique_ptr<TVeltoGUIComponent>& c : list->Components()) {
            if (!c->Visible || !c->Enabled)
                continue;
            // The focused control is a point target unless it is an edit box.
            if (c->ID == gui->Mouse.FocusID && dynamic_cast<const TVeltoEdit*>(c.get()))
                focusedEdit = true;
            else
                pointTargets = true;
        }
    }
    if (focusedEdit && !pointTargets)
        return TMode::Typing;
    return pointTargets || focusedEdit ? TMode::Pointer : TMode::Play;
}

TVeltoEdit* TGamepadControl::FocusedEdit() const {
    const TVeltoGUI* gui = m_input.FindSibling<TVeltoGUI>();
    return gui ? dynamic_cast<TVeltoEdit*>(gui->Control(gui->Mouse.FocusID)) : nullptr;
}

// A look at the pads, in order: how long since the last, the pads' state, the mode the screen calls
// for (a change lets go of everything held for the old one), then the mode's step.
void TGamepadControl::Tick() {
    IInputSystem* system = m_input.System();
    if (!system || !Window())
        return;
    const uint32_t now = Now();
    // The unsigned subtraction survives a wrap of the millisecond counter. The clamp caps a
    // stalled look at 50 ms, so the pointer jumps at most 36 pixels at full stick speed.
    const double seconds = std::clamp((now - m_lastTick) / 1000.0, 0.0, 0.05);
    m_lastTick = now;
    const TGamepadState pad = system->ReadGamepads();
    if (!pad.Connected) {
        // Keys are let go only on the change from connected to not, not on every look without a
        // pad.
        if (m_connected)
            ReleaseAll();
        m_connected = false;
        // A cleared m_prev makes a button already held at reconnect count as a new press in
        // typing.
        m_prev = TGamepadState{};
        return;
    }
    m_connected = true;
    const TMode mode = ModeFor(m_input.FindSibling<TVeltoGUI>());
    if (mode != m_mode) {
        ReleaseAll();
        m_mode = mode;
        // -1 makes SyncPointer take the window's cursor as the start; cleared repeats make a held
        // direction fire at once in the new mode.
        m_warpX = m_warpY = -1;
        m_up = m_down = m_left = m_right = TRepeat{};
    }
    switch (m_mode) {
        case TMode::Play:
            PlayStep(pad);
            break;
        case TMode::Pointer:
            PointerStep(pad, seconds);
            break;
        case TMode::Typing:
            TypingStep(pad, now);
            break;
    }
    // Saved after the step, so each step compares against the previous look.
    m_prev = pad;
}

void TGamepadControl::PlayStep(const TGamepadState& pad) {
    SetKey(VK::Up, pad.Up || StickHolds(pad.LeftY, -1, m_keys[VK::Up]));
    SetKey(VK::Down, pad.Down || StickHolds(pad.LeftY, 1, m_keys[VK::Down]));
    SetKey(VK::Left, pad.Left || StickHolds(pad.LeftX, -1, m_keys[VK::Left]));
    SetKey(VK::Right, pad.Right || StickHolds(pad.LeftX, 1, m_keys[VK::Right]));
    // SetKey sends only on a change, so calling it every look produces messages only when a key
    // goes down or up.
    SetKey(VK::Control, pad.A || pad.B);
    SetKey(VK::Escape, pad.Start);
}

// Takes the pointer where the window says it is when this mode starts, or when the mouse has moved
// it since the pad last did.
void TGamepadControl::SyncPointer() {
    int x = 0, y = 0;
    Window()->CursorPos(x, y);
    // A cursor within a pixel of where the pad last put it keeps the fractional position; anything
    // further means the mouse moved it, and the pad takes up the new place.
    if (m_warpX >= 0 && std::abs(x - m_warpX) <= 1 && std::abs(y - m_warpY) <= 1)
        return;
    // The max keeps the upper bound at 0 or above for an empty client area.
    m_pointerX = std::clamp(x, 0, std::max(Window()->ClientWidth() - 1, 0));
    m_pointerY = std::clamp(y, 0, std::max(Window()->ClientHeight() - 1, 0));
    m_warpX = static_cast<int>(m_pointerX);
    m_warpY = static_cast<int>(m_pointerY);
}

void TGamepadControl::PointerStep(const TGamepadState& pad, double seconds) {
    SyncPointer();
    // The d-pad alone gives 360 pixels per second, which is 3.6 pixels over a 10 ms look. The
    // double position lets such steps add up, and the cursor is warped only when the rounded pixel
    // changes.
    const double vx = ((pad.Right ? 1 : 0) - (pad.Left ? 1 : 0)) * kDpadSpeed + StickSpeed(pad.LeftX);
    const double vy = ((pad.Down ? 1 : 0) - (pad.Up ? 1 : 0)) * kDpadSpeed + StickSpeed(pad.LeftY);
    if (vx != 0 || vy != 0) {
        m_pointerX = std::clamp(m_pointerX + vx * seconds, 0.0, Window()->ClientWidth() - 1.0);
        m_pointerY = std::clamp(m_pointerY + vy * seconds, 0.0, Window()->ClientHeight() - 1.0);
        const int x = static_cast<int>(std::lround(m_pointerX));
        const int y = static_cast<int>(std::lround(m_pointerY));
        if (x != m_warpX || y != m_warpY) {
            m_warpX = x;
            m_warpY = y;
            Window()->WarpCursor(x, y);
        }
    }
    // Sends the button only when A changes, so holding A is one press.
    if (pad.A != m_mouseDown)
        SetMouseButton(pad.A);
    SetKey(VK::Escape, pad.B || pad.Start);
}

void TGamepadControl::TypingStep(const TGamepadState& pad, uint32_t now) {
    TVeltoEdit* edit = FocusedEdit();
    if (!edit)
        return;
    // Typing uses the fixed 16384 threshold without hold hysteresis.
    const bool up = pad.Up || pad.LeftY < -kStickOn;
    const bool down = pad.Down || pad.LeftY > kStickOn;
    const bool left = pad.Left || pad.LeftX < -kStickOn;
    const bool right = pad.Right || pad.LeftX > kStickOn;
    // When up fires, down is not evaluated, so down's repeat state is updated only in looks where
    // up does not fire.
    const int step = Fires(m_up, up, now) ? 1 : Fires(m_down, down, now) ? -1 : 0;
    if (step != 0) {
        if (edit->Text.empty()) {
            // An empty box gets its first character as a Char message, through the edit's own key
            // handling.
            TypeChar(static_cast<unsigned char>(kTypingAlphabet[0]));
        } else {
            // The last character moves on through the alphabet to the next one the edit box takes.
            const std::string alphabet = kTypingAlphabet;
            const int n = static_cast<int>(alphabet.size());
            const size_t found = alphabet.find(edit->Text.back());
            // A character outside the alphabet starts up at the last index and down at 0, so the
            // first step lands on A going up and on the full stop going down.
            int at = found != std::string::npos ? static_cast<int>(found) : step > 0 ? n - 1 : 0;
            // At most one round of the alphabet; if the edit accepts no letter, the text stays as
            // it is. The accepted code is written into the text directly, not sent as a message.
            for (int tries = 0; tries < n; ++tries) {
                at = (at + step + n) % n;
                const auto letter = static_cast<unsigned char>(alphabet[static_cast<size_t>(at)]);
                if (const std::optional<uint8_t> code = edit->Accepts(letter)) {
                    edit->Text.back() = static_cast<char>(*code);
                    break;
                }
            }
        }
    }
    if (Fires(m_right, right, now))
        TypeChar(static_cast<unsigned char>(kTypingAlphabet[0]));
    if (Fires(m_left, left || pad.B, now))
        TapKey(VK::Back);
    // Enter fires only on the press of A or Start, with no repeat.
    if ((pad.A && !m_prev.A) || (pad.Start && !m_prev.Start))
        TapKey(VK::Return);
}

// Holding from 1000 ms fires at 1000, then at 1400, then every 120 ms (1520, 1640, ...). The
// signed difference keeps the comparison right across a wrap of the counter.
bool TGamepadControl::Fires(TRepeat& repeat, bool held, uint32_t now) {
    if (!held) {
        repeat.Held = false;
        return false;
    }
    if (!repeat.Held) {
        repeat.Held = true;
        repeat.Next = now + kRepeatDelayMs;
        return true;
    }
    if (static_cast<int32_t>(now - repeat.Next) < 0)
        return false;
    repeat.Next = now + kRepeatIntervalMs;
    return true;
}

void TGamepadControl::SetKey(int vk, bool down) {
    // The map creates a key's entry on first use, as not held.
    bool& held = m_keys[vk];
    if (held == down)
        return;
    held = down;
    TWindowMessage m;
    m.Kind = down ? TWindowMessage::TKind::KeyDown : TWindowMessage::TKind::KeyUp;
    m.Key = vk;
    Window()->SendMessage(m);
    // Back, Return and Escape also send their control character after the key-down, as the
    // keyboard does.
    if (down && ControlCharOf(vk) != 0)
        TypeChar(ControlCharOf(vk));
}

void TGamepadControl::TapKey(int vk) {
    // Down and up in the same look.
    SetKey(vk, true);
    SetKey(vk, false);
}

void TGamepadControl::TypeChar(char32_t ch) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::Char;
    m.Char = ch;
    Window()->SendMessage(m);
}

void TGamepadControl::SetMouseButton(bool down) {
    m_mouseDown = down;
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::MouseButton;
    m.Button = TMouseButton::Left;
    m.Down = down;
    // Rounded the same way as the warp, so the click lands where the cursor was put.
    m.X = static_cast<int>(std::lround(m_pointerX));
    m.Y = static_cast<int>(std::lround(m_pointerY));
    Window()->SendMessage(m);
}

void TGamepadControl::ReleaseAll() {
    // SetKey finds each key already in the map, so the loop never adds entries while it iterates.
    for (auto& [vk, held] : m_keys) {
        if (held)
            SetKey(vk, false);
    }
    if (m_mouseDown)
        SetMouseButton(false);
}

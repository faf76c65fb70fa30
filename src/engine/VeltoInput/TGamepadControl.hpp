#pragma once

#include <cstdint>
#include <map>

#include "engine/Core/Platform/InputSystem.hpp"

class TVeltoInput;
class TVeltoGUI;
class TVeltoEdit;
class IWindow;

// Lets a gamepad stand in for the keyboard and the mouse, so that the whole game can be played from
// a couch. What the pad does follows what the screen offers:
// - Play (no GUI control to point at): the d-pad and the left stick hold the arrow keys, A and B
//   hold Ctrl (fire), Start is Escape.
// - Pointer (a screen with buttons): the left stick and the d-pad move the mouse pointer, A is the
//   left mouse button, B and Start are Escape.
// - Typing (a focused edit box and nothing else to point at, as in the name entry): up and down
//   change the last character, right adds one, left and B take one away (Backspace), A and Start are
//   Enter.
// Keys and clicks go through the window like the keyboard's and the mouse's (message hooks, GUI and
// the form's handlers alike); the pointer is moved with the window's WarpCursor. Keyboard and mouse
// stay as they are; with no pad attached nothing happens at all.
//
// It looks at the pads every 10 ms through a system timer of the application, between frames.
// Owned by the input component, which starts it once it has an input system; main thread only.
class TGamepadControl {
public:
    enum class TMode { Play, Pointer, Typing };

    static constexpr int kTickMs = 10;
    // Pointer speeds in screen pixels per second: the d-pad's, and the stick's when pushed fully.
    static constexpr double kDpadSpeed = 360;
    static constexpr double kStickSpeed = 720;
    // Typing: a held direction repeats after this long, then at this interval (milliseconds).
    static constexpr uint32_t kRepeatDelayMs = 400;
    static constexpr uint32_t kRepeatIntervalMs = 120;
    // What up and down cycle the last character of a name through (those the edit box refuses are
    // skipped).
    static constexpr const char* kTypingAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.";

    explicit TGamepadControl(TVeltoInput& input) : m_input(input) {}
    ~TGamepadControl();
    TGamepadControl(const TGamepadControl&) = delete;
    TGamepadControl& operator=(const TGamepadControl&) = delete;

    // Starts the timer; nothing happens without the input component's input system or an
    // application. Keys it holds from before stay held until the pad lets them go.
    void Start();
    void Stop();
    bool Running() const { return m_timer != 0; }
    // One look at the pads: the timer's work.
    void Tick();

    // The mode the screen asked for at the last look.
    TMode Mode() const { return m_mode; }
    // The mode the GUI's controls call for now.
    TMode ModeFor(const TVeltoGUI* gui) const;

private:
    struct TRepeat {
        bool Held = false;
        uint32_t Next = 0;
    };

    uint32_t Now() const;
    IWindow* Window() const;
    void PlayStep(const TGamepadState& pad);
    void PointerStep(const TGamepadState& pad, double seconds);
    void TypingStep(const TGamepadState& pad, uint32_t now);
    // The focused edit box of the typing mode, or nullptr.
    TVeltoEdit* FocusedEdit() const;
    // Holds or lets go of a key, with the key's character as the keyboard types it.
    void SetKey(int vk, bool down);
    void TapKey(int vk);
    void TypeChar(char32_t ch);
    void SetMouseButton(bool down);
    void ReleaseAll();
    // Whether a held direction fires this look (at once, then repeating).
    bool Fires(TRepeat& repeat, bool held, uint32_t now);
    void SyncPointer();

    TVeltoInput& m_input;
    int m_timer = 0;
    uint32_t m_lastTick = 0;
    bool m_connected = false;
    TMode m_mode = TMode::Play;
    TGamepadState m_prev;
    // The keys held on the pad's behalf (virtual-key code to held).
    std::map<int, bool> m_keys;
    bool m_mouseDown = false;
    // The pointer in screen pixels, and where it was last put.
    double m_pointerX = 0, m_pointerY = 0;
    int m_warpX = -1, m_warpY = -1;
    TRepeat m_up, m_down, m_left, m_right;
};

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

// The application object and main window that the game's form lives in: one message loop, one idle
// handler, message boxes, an exception handler and the window's input events.

enum class TMsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class TMsgIcon { None, Error, Warning, Information, Question };
enum class TMsgResult { OK, Cancel, Yes, No };

enum class TMouseButton { Left, Right, Middle };

// Callbacks the main window delivers on the main thread. Key codes are Windows virtual-key codes
// (see VirtualKeys.hpp); mouse positions are pixels of the 800 x 600 screen, mapped back through the
// window's letterbox scaling.
struct TWindowEvents {
    std::function<void(int vk)> KeyDown;
    std::function<void(int vk)> KeyUp;
    // Typed characters, after the KeyDown that produced them. Backspace (8), Tab (9), Enter (13) and
    // Escape (27) arrive as characters too, as on Windows.
    std::function<void(char32_t ch)> Char;
    std::function<void(int x, int y)> MouseMove;
    // A second press of a button in quick succession arrives as MouseDoubleClick instead of a
    // MouseButton down (the release still arrives as MouseButton up). Without a MouseDoubleClick
    // handler it arrives as an ordinary MouseButton down.
    std::function<void(TMouseButton button, bool down, int x, int y)> MouseButton;
    std::function<void(int wheelSteps)> MouseWheel;
    // The user asked to close the window (close button, window manager).
    // Without a handler the application terminates.
    std::function<void()> CloseRequest;
    std::function<void(TMouseButton button, int x, int y)> MouseDoubleClick;
};

// One message of the main window as a message hook sees it (IWindow::AddMessageHook). Only the fields
// of its kind are meaningful; positions are the same screen pixels the event handlers get.
struct TWindowMessage {
    enum class TKind {
        KeyDown,
        KeyUp,
        Char,
        MouseMove,
        MouseButton,
        MouseDoubleClick,
        MouseWheel,
        // The window gained (Active) or lost the keyboard focus.
        Activate,
        // A game controller was attached or detached.
        DevicesChanged,
    };
    TKind Kind = TKind::MouseMove;
    int Key = 0;        // KeyDown, KeyUp: virtual-key code
    char32_t Char = 0;  // Char
    int X = 0, Y = 0;   // mouse messages
    TMouseButton Button = TMouseButton::Left;
    bool Down = false;  // MouseButton
    int WheelSteps = 0;
    bool Active = false;  // Activate
};

// Sees a message before the window's event handlers. Returning true handles it: the handlers (and
// hooks installed before this one) do not see it.
using TMessageHook = std::function<bool(const TWindowMessage& message)>;

class IWindow {
public:
    virtual ~IWindow() = default;
    // The toolkit's window object (an SDL_Window* on the desktop); nullptr for a headless window.
    // Only platform code may interpret it.
    virtual void* NativeHandle() const = 0;
    // Size of the picture the game draws into (800 x 600), independent of the window's real size.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void ShowSystemCursor(bool show) = 0;
    // Last known pointer position in screen pixels (may lie outside 0..799 / 0..599).
    virtual void CursorPos(int& x, int& y) const = 0;
    virtual void SetEvents(TWindowEvents events) = 0;

    // Message hooks run before the event handlers, the newest first, for every message of the window
    // (also those SendMessage delivers). AddMessageHook returns an id > 0 for RemoveMessageHook; an
    // unknown id is ignored. A hook may add or remove hooks while it runs: a hook removed meanwhile is
    // not called again, one added meanwhile sees the next message.
    // A window that delivers no input (a bare drawing target in a device test) may keep these
    // defaults, which hook nothing and deliver nothing.
    virtual int AddMessageHook(TMessageHook hook) {
        (void)hook;
        return 0;
    }
    virtual void RemoveMessageHook(int id) { (void)id; }
    // Delivers a message at once as if the window system had sent it: hooks, then event handlers.
    // The gamepad presses keys and clicks through it.
    virtual void SendMessage(const TWindowMessage& message) { (void)message; }
    // Moves the pointer to screen pixel (x, y); the window then delivers a mouse move there, as for a
    // move of the real pointer, and CursorPos reports it.
    virtual void WarpCursor(int x, int y) {
        (void)x;
        (void)y;
    }
};

class IApplication {
public:
    // Called when the loop has no message to handle. Setting Done to false asks for another call at
    // once; leaving it true lets the loop wait for the next message.
    using TIdleHandler = std::function<void(bool& done)>;

    virtual ~IApplication() = default;

    virtual void SetTitle(const std::string& title) = 0;
    // The title set by SetTitle (empty before); plain message boxes use it as their caption.
    virtual const std::string& Title() const = 0;

    // The application has exactly one idle handler: setting one replaces the previous one, and an
    // empty function clears it.
    virtual void SetIdleHandler(TIdleHandler handler) = 0;
    virtual bool HasIdleHandler() const = 0;
    // The current idle handler (empty when none), so that a new handler can chain to it.
    virtual TIdleHandler IdleHandler() const = 0;
    // A hint from the idle handler: nothing can happen for this many seconds unless a message arrives,
    // so the loop may wait that long before the next idle call instead of spinning. Cleared after use;
    // several hints within one idle call keep the shortest.
    virtual void IdleWaitHint(double seconds) = 0;

    // A periodic system timer delivered through the message loop (used by lossy frame timers).
    // The first call comes intervalMs after SetTimer (intervals below 1 ms count as 1 ms); a timer that
    // falls behind fires once, not once per missed period. Returns an id > 0; KillTimer with an unknown
    // id does nothing. Safe to call from inside a timer callback.
    virtual int SetTimer(int intervalMs, std::function<void()> onTimer) = 0;
    virtual void KillTimer(int id) = 0;

    // Modal message box; a headless application records it and answers OK / Yes.
    virtual TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                                  TMsgIcon icon = TMsgIcon::None) = 0;
    // The standard exception handler: shows the exception's message; the caller then abandons the
    // current event and the loop goes on.
    virtual void HandleException(const std::exception& error) = 0;

    // The main window, created on first use with the given client size and caption.
    virtual IWindow& MainWindow() = 0;

    // Runs the message loop until Terminate is called.
    virtual void Run() = 0;
    virtual void Terminate() = 0;
    virtual bool Terminated() const = 0;
    // Ends the process at once with the exit code (fatal errors). A test application may throw instead.
    [[noreturn]] virtual void Halt(int exitCode) = 0;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/TComponent.hpp"

class TVeltoScreen;
class TVeltoBitmapFont;
class TVeltoGUIList;
class TVeltoGUIComponent;

// The mouse buttons held when a button event is raised.
struct TShiftState {
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};

// The GUI's record of the mouse and the keyboard focus. IDs name controls (TVeltoGUIComponent::ID).
struct TGUIMouseState {
    // Screen pixels.
    int MouseX = 0;
    int MouseY = 0;
    // The control under the mouse: -1 before the first move, 0 for none.
    int HoverID = -1;
    // The control under the mouse when the left button went down; -1 while it is up.
    int PressedID = -1;
    // The control that gets typed keys: 0 at first, -1 after KillFocus.
    int FocusID = 0;
    bool LeftDown = false;
    bool RightDown = false;
    bool MiddleDown = false;
};

// The game's small GUI: lists of buttons and edit boxes drawn on the game screen with image-list
// pictures and the bitmap font. One per program, owned by the main form.
//
// Input: Hook installs a message hook on the screen's window, so the GUI sees the window's mouse and
// keyboard messages before the form does. It keeps the mouse state, works out the control under the
// mouse (later lists and later controls win where rectangles overlap, as they are drawn on top),
// raises the controls' events (a click needs the left button to go down and up over the same
// control) and sends typed keys to the control with the focus. Mouse moves are taken at most once
// every 10 ms; the buttons, characters and key-downs are all taken, and key-downs go on to the form's
// key events as well.
//
// Lifetime: the GUI owns its lists and a list owns its controls; freeing a list (FreeList) frees its
// controls. A control that is gone never gets another event: its Controls entry is cleared, and a
// hover, press or focus that names it is dropped. Event handlers may free lists (a menu leaving its
// screen from a click); the GUI stops delivering to what they freed.
//
// Main thread only: messages arrive in the message loop, Paint runs in a frame.
class TVeltoGUI : public TComponent {
public:
    // Mouse moves closer together than this are left to the form.
    static constexpr uint32_t kMoveIntervalMs = 10;

    explicit TVeltoGUI(TComponent* owner);
    // Unhooks, then frees every list.
    ~TVeltoGUI() override;

    TDeviceRole DeviceRole() const override { return TDeviceRole::GUI; }
    // The screen made or reset its device: hook again (the screen's window may have changed).
    void DeviceInit() override { Hook(); }
    void DeviceRelease() override { Unhook(); }

    // --- Published properties -----------------------------------------------------------------
    // The screen set here, else the first screen beside the GUI. Its size over the window's client
    // size scales mouse positions.
    TVeltoScreen* VeltoScreen() const;
    void SetVeltoScreen(TVeltoScreen* screen) { m_screen = screen; }
    // The font new controls take; not owned.
    TVeltoBitmapFont* VeltoBitmapFont() const { return m_font; }
    void SetVeltoBitmapFont(TVeltoBitmapFont* font) { m_font = font; }

    // --- Operations ---------------------------------------------------------------------------
    // Attaches the GUI to the screen's window (the application's main window when the screen has
    // none): installs the message hook the first time (and again when the window changed), stores
    // the window as WindowHandle and recomputes MouseScaleX and MouseScaleY.
    void Hook();
    // Removes the message hook.
    void Unhook();
    // Draws every list, the first at the bottom.
    void Paint();

    // A new list on top of the others, owned by the GUI until FreeList or the GUI's end.
    TVeltoGUIList& CreateList();
    // Frees the list and its controls; nullptr and lists of other GUIs are ignored.
    void FreeList(TVeltoGUIList* list);
    // Moves the list to the top (drawn last, hovered first), if it is one of this GUI's.
    void BringToFront(TVeltoGUIList* list);
    // In drawing order.
    const std::vector<std::unique_ptr<TVeltoGUIList>>& Lists() const { return m_lists; }
    bool HasList(const TVeltoGUIList* list) const;

    // The control whose ID is id; nullptr for 0 (the GUI itself), unknown IDs and freed controls.
    TVeltoGUIComponent* Control(int id) const;
    // Entries of the Controls table, entry 0 included: every control ever made keeps its entry.
    int ControlCount() const { return static_cast<int>(m_controls.size()); }
    // The ID the next control gets: 1 at first, never reused.
    int NextID() const { return m_nextID; }

    bool Hooked() const { return m_hookId != 0; }
    // The window whose messages the GUI takes; nullptr before the first Hook.
    IWindow* WindowHandle() const { return m_windowHandle; }
    // Client coordinates times these give screen pixels.
    float MouseScaleX() const { return m_mouseScaleX; }
    float MouseScaleY() const { return m_mouseScaleY; }

    // The message hook: takes a message of WindowHandle and returns whether it was handled (not
    // passed on to the form). Public for the hook and for tests.
    bool HandleMessage(const TWindowMessage& message);

    // The mouse state now, and as it was before the last mouse message. Menus may set FocusID.
    TGUIMouseState Mouse;
    TGUIMouseState PrevMouse;

private:
    friend class TVeltoGUIComponent;
    // Called by a control's constructor and destructor.
    int RegisterControl(TVeltoGUIComponent* control);
    void ForgetControl(int id);

    void ComputeScale();
    // A handled mouse move to client position (x, y): new mouse position, hover recomputed.
    void MoveMouse(int clientX, int clientY);
    bool TakeMove(const TWindowMessage& message);
    void ButtonMessage(const TWindowMessage& message);
    void ButtonEvent(TMouseButton button, bool down, bool doubleClick);
    void KeyEvent(int key, bool isChar);

    TVeltoScreen* m_screen = nullptr;
    TVeltoBitmapFont* m_font = nullptr;
    std::vector<std::unique_ptr<TVeltoGUIList>> m_lists;
    // Entry 0 stands for the GUI itself and stays empty.
    std::vector<TVeltoGUIComponent*> m_controls{nullptr};
    int m_nextID = 1;
    IWindow* m_windowHandle = nullptr;
    IWindow* m_hookWindow = nullptr;
    int m_hookId = 0;
    float m_mouseScaleX = 1;
    float m_mouseScaleY = 1;
    // When the last mouse move was taken; none yet at first.
    std::optional<uint32_t> m_lastMoveTime;
};

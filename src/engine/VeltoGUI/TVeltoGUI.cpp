#include "engine/VeltoGUI/TVeltoGUI.hpp"

#include <algorithm>

#include "engine/Core/Platform/Clock.hpp"
#include "engine/Core/Rounding.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"

TVeltoGUI::TVeltoGUI(TComponent* owner) : TComponent(owner) {}

TVeltoGUI::~TVeltoGUI() {
    Unhook();
    // The controls unregister from the GUI as their lists go, so the lists go while it still exists.
    while (!m_lists.empty())
        m_lists.pop_back();
}

TVeltoScreen* TVeltoGUI::VeltoScreen() const {
    return m_screen ? m_screen : FindSibling<TVeltoScreen>();
}

// NOTE: the timer resolution needs no raising here: the platform clock counts whole milliseconds.
void TVeltoGUI::Hook() {
    TVeltoScreen* screen = VeltoScreen();
    IWindow* window = screen ? screen->Window() : nullptr;
    if (!window && Host().App)
        window = &Host().App->MainWindow();
    if (m_hookId != 0 && m_hookWindow != window)
        Unhook();
    if (m_hookId == 0 && window) {
        m_hookId = window->AddMessageHook([this](const TWindowMessage& m) { return HandleMessage(m); });
        m_hookWindow = window;
    }
    // NOTE: the window is the application's only one and holds its keyboard focus whenever the
    // application is active, so there is no focus to hand over.
    m_windowHandle = window;
    ComputeScale();
}

void TVeltoGUI::Unhook() {
    if (m_hookId != 0 && m_hookWindow)
        m_hookWindow->RemoveMessageHook(m_hookId);
    m_hookId = 0;
    m_hookWindow = nullptr;
}

// A client size of 0 (a minimised window) keeps the factor it had, instead of dividing by zero.
void TVeltoGUI::ComputeScale() {
    if (!m_windowHandle)
        return;
    const TVeltoScreen* screen = VeltoScreen();
    const int screenWidth = screen ? screen->Width() : 0;
    const int screenHeight = screen ? screen->Height() : 0;
    const int clientWidth = m_windowHandle->ClientWidth();
    const int clientHeight = m_windowHandle->ClientHeight();
    if (screenWidth == 0) {
        m_mouseScaleX = 1;
    } else if (clientWidth != 0) {
        m_mouseScaleX = static_cast<float>(screenWidth) / static_cast<float>(clientWidth);
    }
    if (screenHeight == 0) {
        m_mouseScaleY = 1;
    } else if (clientHeight != 0) {
        m_mouseScaleY = static_cast<float>(screenHeight) / static_cast<float>(clientHeight);
    }
}

void TVeltoGUI::Paint() {
    for (const std::unique_ptr<TVeltoGUIList>& list : m_lists)
        list->Paint();
}

TVeltoGUIList& TVeltoGUI::CreateList() {
    m_lists.push_back(std::make_unique<TVeltoGUIList>(*this));
    return *m_lists.back();
}

void TVeltoGUI::FreeList(TVeltoGUIList* list) {
    const auto it = std::find_if(m_lists.begin(), m_lists.end(),
                                 [list](const std::unique_ptr<TVeltoGUIList>& l) { return l.get() == list; });
    if (it == m_lists.end())
        return;
    // Out of the table first, so that the controls' destructors see a consistent GUI.
    std::unique_ptr<TVeltoGUIList> doomed = std::move(*it);
    m_lists.erase(it);
    doomed.reset();
}

void TVeltoGUI::BringToFront(TVeltoGUIList* list) {
    const auto it = std::find_if(m_lists.begin(), m_lists.end(),
                                 [list](const std::unique_ptr<TVeltoGUIList>& l) { return l.get() == list; });
    if (it != m_lists.end())
        std::rotate(it, it + 1, m_lists.end());
}

bool TVeltoGUI::HasList(const TVeltoGUIList* list) const {
    return std::any_of(m_lists.begin(), m_lists.end(),
                       [list](const std::unique_ptr<TVeltoGUIList>& l) { return l.get() == list; });
}

TVeltoGUIComponent* TVeltoGUI::Control(int id) const {
    if (id <= 0 || id >= static_cast<int>(m_controls.size()))
        return nullptr;
    return m_controls[static_cast<size_t>(id)];
}

int TVeltoGUI::RegisterControl(TVeltoGUIComponent* control) {
    const int id = m_nextID++;
    if (static_cast<int>(m_controls.size()) <= id)
        m_controls.resize(static_cast<size_t>(id) + 1, nullptr);
    m_controls[static_cast<size_t>(id)] = control;
    return id;
}

void TVeltoGUI::ForgetControl(int id) {
    if (id > 0 && id < static_cast<int>(m_controls.size()))
        m_controls[static_cast<size_t>(id)] = nullptr;
    for (TGUIMouseState* state : {&Mouse, &PrevMouse}) {
        if (state->HoverID == id)
            state->HoverID = 0;
        if (state->PressedID == id)
            state->PressedID = -1;
        if (state->FocusID == id)
            state->FocusID = -1;
    }
}

bool TVeltoGUI::HandleMessage(const TWindowMessage& m) {
    using K = TWindowMessage::TKind;
    switch (m.Kind) {
        case K::MouseMove:
            return TakeMove(m);
        case K::MouseButton:
            ButtonMessage(m);
            return true;
        case K::MouseDoubleClick:
            // Only the left button's double click is the GUI's; the others go to the form.
            if (m.Button != TMouseButton::Left)
                return false;
            ButtonMessage(m);
            return true;
        case K::Char:
            KeyEvent(static_cast<int>(m.Char), true);
            return true;
        case K::KeyDown:
            KeyEvent(m.Key, false);
            return false;
        default:
            return false;
    }
}

bool TVeltoGUI::TakeMove(const TWindowMessage& m) {
    const uint32_t now = Host().Clock ? Host().Clock->Milliseconds() : 0;
    if (m_lastMoveTime && now - *m_lastMoveTime < kMoveIntervalMs)
        return false;
    m_lastMoveTime = now;
    MoveMouse(m.X, m.Y);
    return true;
}

// The new mouse position with the hover worked out again, list by list from the bottom. Handlers
// may free lists on the way; the walk skips what is gone.
void TVeltoGUI::MoveMouse(int clientX, int clientY) {
    PrevMouse = Mouse;
    Mouse.MouseX = RoundHalfEven(clientX * static_cast<double>(m_mouseScaleX));
    Mouse.MouseY = RoundHalfEven(clientY * static_cast<double>(m_mouseScaleY));
    Mouse.HoverID = 0;
    ComputeScale();
    std::vector<TVeltoGUIList*> lists;
    for (const std::unique_ptr<TVeltoGUIList>& list : m_lists)
        lists.push_back(list.get());
    for (TVeltoGUIList* list : lists) {
        if (HasList(list))
            list->UpdateHover();
    }
}

// NOTE: a button message also carries the mouse position, and the GUI takes it as a move first
// (whatever the 10 ms rule says). Otherwise a click would be judged by a stale hover: after a last
// move that was left to the form, or over a control that slid under a resting mouse.
void TVeltoGUI::ButtonMessage(const TWindowMessage& m) {
    if (Host().Clock)
        m_lastMoveTime = Host().Clock->Milliseconds();
    MoveMouse(m.X, m.Y);
    PrevMouse = Mouse;
    if (m.Kind == TWindowMessage::TKind::MouseDoubleClick) {
        Mouse.LeftDown = true;
        ButtonEvent(TMouseButton::Left, true, true);
        return;
    }
    switch (m.Button) {
        case TMouseButton::Left:
            Mouse.LeftDown = m.Down;
            if (m.Down) {
                Mouse.PressedID = Mouse.HoverID;
                ButtonEvent(m.Button, true, false);
            } else {
                ButtonEvent(m.Button, false, false);
                Mouse.PressedID = -1;
            }
            break;
        case TMouseButton::Right:
            Mouse.RightDown = m.Down;
            ButtonEvent(m.Button, m.Down, false);
            break;
        case TMouseButton::Middle:
            Mouse.MiddleDown = m.Down;
            ButtonEvent(m.Button, m.Down, false);
            break;
    }
}

void TVeltoGUI::ButtonEvent(TMouseButton button, bool down, bool doubleClick) {
    if (Mouse.HoverID == 0)
        return;
    const TShiftState shift{Mouse.LeftDown, Mouse.RightDown, Mouse.MiddleDown};
    TVeltoGUIComponent* control = Control(Mouse.HoverID);
    if (!control)
        return;
    if (doubleClick) {
        control->DblClick();
    } else if (down) {
        if (control->OnMouseDown) {
            const TGUIMouseEvent handler = control->OnMouseDown;
            handler(*this, button, shift, Mouse.MouseX, Mouse.MouseY);
        }
    } else if (button == TMouseButton::Left && Mouse.PressedID == Mouse.HoverID) {
        control->Click();
    } else if (control->OnMouseUp) {
        const TGUIMouseEvent handler = control->OnMouseUp;
        handler(*this, button, shift, Mouse.MouseX, Mouse.MouseY);
    }
}

void TVeltoGUI::KeyEvent(int key, bool isChar) {
    if (Mouse.FocusID < 1)
        return;
    TVeltoGUIComponent* control = Control(Mouse.FocusID);
    if (control && control->List.Enabled)
        control->KeyPress(isChar, key, TShiftState{});
}

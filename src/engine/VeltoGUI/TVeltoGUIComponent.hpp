#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoGUI/TGUIState.hpp"

class TVeltoGUI;
class TVeltoGUIList;
class TVeltoGUIComponent;
class TVeltoBitmapFont;
struct TShiftState;

using TGUINotifyEvent = std::function<void(TVeltoGUIComponent& sender)>;
// Sender is the GUI; (x, y) the mouse in screen pixels.
using TGUIMouseEvent =
    std::function<void(TVeltoGUI& sender, TMouseButton button, const TShiftState& shift, int x, int y)>;
// The handler may change key; the control goes on with the changed key.
using TGUIKeyEvent = std::function<void(TVeltoGUIComponent& sender, int& key, const TShiftState& shift)>;

// Base of the GUI's controls: a rectangle in screen pixels showing one of four looks (States), with
// mouse and key events. Made through TVeltoGUIList::Add, which takes the next ID of the GUI.
//
// Handlers may free the control's list (and with it the control); the control then does nothing more
// for the event that ran the handler.
class TVeltoGUIComponent {
public:
    enum TStateIndex { stNormal = 0, stHover = 1, stPressed = 2, stChecked = 3 };

    explicit TVeltoGUIComponent(TVeltoGUIList& list);
    virtual ~TVeltoGUIComponent();
    TVeltoGUIComponent(const TVeltoGUIComponent&) = delete;
    TVeltoGUIComponent& operator=(const TVeltoGUIComponent&) = delete;

    // --- Events, as the GUI raises them -------------------------------------------------------
    // Raises OnDblClick.
    virtual void DblClick();
    // Raises OnMouseEnter, then restarts the four state animations.
    virtual void MouseEnter();
    // Raises OnClick.
    virtual void Click();
    // A key-down (virtual-key code) or a typed character (isChar); raises OnKey.
    virtual void KeyPress(bool isChar, int key, const TShiftState& shift);
    // The mouse moved over the control; does nothing here.
    virtual void MouseMove() {}
    // Raises OnMouseLeave, then restarts the four state animations.
    virtual void MouseLeave();
    // Draws the look of the moment stretched into the rectangle: pressed (state 2) while the left
    // button is down and the mouse is over the control, hover (1) while it is over it, else normal
    // (0); a look without an image falls back to normal. Advances that look's animation.
    virtual void Paint();

    // --- Operations ---------------------------------------------------------------------------
    // Moves the control to the end of its list (drawn last, hovered first).
    void BringToFront();
    // state 0 .. 3; other values are ignored (getters give empty values for them).
    void SetStateImage(int state, TImageListItem* image);
    // Sets Frame and FirstFrame.
    void SetStateFrame(int state, int frame);
    TImageListItem* StateImage(int state) const;
    int StateFrame(int state) const;
    uint32_t StateColor(int state) const;
    int StateBlendMode(int state) const;
    void SetX(int value) { X = value; }
    void SetY(int value) { Y = value; }
    void SetWidth(int value) { Width = value; }
    void SetHeight(int value) { Height = value; }
    // The GUI's keyboard focus is on this control.
    bool Focused() const;
    TVeltoGUI& GUI() const;

    // --- Fields -------------------------------------------------------------------------------
    // From the GUI's NextID; never reused.
    const int ID;
    TVeltoGUIList& List;
    // A free label.
    std::string Name;
    bool Visible = true;
    bool Enabled = true;
    int X = 0, Y = 0, Width = 20, Height = 15;
    std::array<TGUIState, 4> States{};
    // Mirror flags handed to the picture drawing: MirrorY flips top and bottom, MirrorX left and right.
    bool MirrorY = false;
    bool MirrorX = false;
    // The GUI's font at creation; not owned. Without a font no text is drawn or typed.
    TVeltoBitmapFont* Font = nullptr;
    // 0xAARRGGBB; the font's colour at creation.
    uint32_t TextColor = 0xFFFFFFFFu;
    // Degrees: each character of an edit's text, and the whole text with the state pictures.
    float CharRotation = 0;
    float TextScaleX = 1, TextScaleY = 1;
    float TextRotation = 0;
    // Shows the state-3 picture over the control.
    bool Checked = false;
    // Shared by the four state animations.
    int AnimCounter = 0;

    TGUINotifyEvent OnClick;
    TGUINotifyEvent OnDblClick;
    TGUINotifyEvent OnMouseEnter;
    TGUINotifyEvent OnMouseLeave;
    TGUIMouseEvent OnMouseDown;
    TGUIMouseEvent OnMouseUp;
    TGUIKeyEvent OnKey;

protected:
    // Raises a notify event through a copy (the handler may free the control and with it the
    // event). Returns whether the control still exists afterwards.
    bool Raise(const TGUINotifyEvent& event);
    // OnKey likewise; key takes the handler's change.
    bool RaiseKey(int& key, const TShiftState& shift);
    // Draws state s's picture from (X, Y): stretched into the rectangle, or at its own size.
    void DrawState(int s, bool stretched, float angle);
    // Draws state s's picture unstretched and advances its animation, when state s has a picture.
    void DrawOverlay(int s, float angle);
    void ResetStates();
    static bool ValidState(int state) { return state >= 0 && state < 4; }
};

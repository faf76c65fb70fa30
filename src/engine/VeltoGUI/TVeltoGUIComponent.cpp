/*
 * Base behaviour for GUI controls: each takes an ID from its GUI when constructed and gives it up
 * when destroyed, starts from its font's colour and scale, and raises its events through Raise and
 * RaiseKey. These two report whether the control still exists after the handler, so callers stop
 * before touching a freed control. Paint picks the normal, hover or pressed state from the GUI's
 * mouse state, falling back to normal when that state has no image.
 */
#include "engine/VeltoGUI/TVeltoGUIComponent.hpp"

#include "engine/Core/Color.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"

TVeltoGUIComponent::TVeltoGUIComponent(TVeltoGUIList& list)
    : ID(list.GUI().RegisterControl(this)), List(list) {
    Font = list.GUI().VeltoBitmapFont();
    if (Font) {
        TextColor = MakeARGB(static_cast<uint32_t>(Font->Red()), static_cast<uint32_t>(Font->Green()),
                             static_cast<uint32_t>(Font->Blue()), static_cast<uint32_t>(Font->Alpha()));
        TextScaleX = Font->ScaleX();
        TextScaleY = Font->ScaleY();
    }
}

TVeltoGUIComponent::~TVeltoGUIComponent() {
    // ForgetControl also drops any hover, press or focus naming this ID.
    List.GUI().ForgetControl(ID);
}

TVeltoGUI& TVeltoGUIComponent::GUI() const {
    return List.GUI();
}

bool TVeltoGUIComponent::Focused() const {
    return GUI().Mouse.FocusID == ID;
}

bool TVeltoGUIComponent::Raise(const TGUINotifyEvent& event) {
    TVeltoGUI& gui = GUI();
    const int id = ID;
    if (event) {
        // The handler is copied first so that it outlives the member if the handler frees this
        // control.
        const TGUINotifyEvent handler = event;
        handler(*this);
    }
    // A freed control's Controls entry is nullptr, so the comparison turns false; the GUI and ID
    // were read beforehand for that reason.
    return gui.Control(id) == this;
}

bool TVeltoGUIComponent::RaiseKey(int& key, const TShiftState& shift) {
    TVeltoGUI& gui = GUI();
    const int id = ID;
    if (OnKey) {
        const TGUIKeyEvent handler = OnKey;
        handler(*this, key, shift);
    }
    return gui.Control(id) == this;
}

void TVeltoGUIComponent::DblClick() {
    Raise(OnDblClick);
}

void TVeltoGUIComponent::MouseEnter() {
    if (Raise(OnMouseEnter))
        ResetStates();
}

void TVeltoGUIComponent::Click() {
    Raise(OnClick);
}

void TVeltoGUIComponent::KeyPress(bool isChar, int key, const TShiftState& shift) {
    (void)isChar;
    RaiseKey(key, shift);
}

void TVeltoGUIComponent::MouseLeave() {
    if (Raise(OnMouseLeave))
        ResetStates();
}

void TVeltoGUIComponent::ResetStates() {
    for (TGUIState& state : States)
        state.Reset();
}

void TVeltoGUIComponent::Paint() {
    const TGUIMouseState& mouse = GUI().Mouse;
    int s = stNormal;
    if (mouse.HoverID == ID)
        s = mouse.LeftDown ? stPressed : stHover;
    if (!States[static_cast<size_t>(s)].Image)
        s = stNormal;
    DrawState(s, true, TextRotation);
    TGUIState& state = States[static_cast<size_t>(s)];
    // Only the state drawn advances, and it shares AnimCounter with any overlay advanced in the
    // same frame.
    if (state.Animate)
        state.Advance(AnimCounter);
}

void TVeltoGUIComponent::DrawState(int s, bool stretched, float angle) {
    const TGUIState& state = States[static_cast<size_t>(s)];
    if (!state.Image)
        return;
    if (stretched) {
        const uint32_t c = state.Color;
        // Color is 0xAARRGGBB: shifts of 16, 8, 0 and 24 take red, green, blue and alpha for
        // DrawStretch, while DrawEx takes the packed value.
        state.Image->DrawStretch(X, Y, X + Width, Y + Height, 0, 0, angle, 0.5f, 0.5f, 1, 1,
                                 static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                 static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24), MirrorY, MirrorX,
                                 state.Frame, state.BlendMode);
    } else {
        state.Image->DrawEx(X, Y, angle, 0.5f, 0.5f, 1, 1, state.Color, MirrorY, MirrorX, state.Frame,
                            state.BlendMode);
    }
}

void TVeltoGUIComponent::DrawOverlay(int s, float angle) {
    TGUIState& state = States[static_cast<size_t>(s)];
    if (!state.Image)
        return;
    DrawState(s, false, angle);
    if (state.Animate)
        state.Advance(AnimCounter);
}

void TVeltoGUIComponent::BringToFront() {
    List.BringToFront(*this);
}

void TVeltoGUIComponent::SetStateImage(int state, TImageListItem* image) {
    if (ValidState(state))
        States[static_cast<size_t>(state)].Image = image;
}

void TVeltoGUIComponent::SetStateFrame(int state, int frame) {
    if (!ValidState(state))
        return;
    States[static_cast<size_t>(state)].Frame = frame;
    // The frame also becomes the animation's start, so a forward Reset comes back to it.
    States[static_cast<size_t>(state)].FirstFrame = frame;
}

TImageListItem* TVeltoGUIComponent::StateImage(int state) const {
    return ValidState(state) ? States[static_cast<size_t>(state)].Image : nullptr;
}

int TVeltoGUIComponent::StateFrame(int state) const {
    return ValidState(state) ? States[static_cast<size_t>(state)].Frame : -1;
}

uint32_t TVeltoGUIComponent::StateColor(int state) const {
    return ValidState(state) ? States[static_cast<size_t>(state)].Color : 0;
}

int TVeltoGUIComponent::StateBlendMode(int state) const {
    return ValidState(state) ? States[static_cast<size_t>(state)].BlendMode : 0;
}

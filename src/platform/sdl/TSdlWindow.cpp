/*
 * Owns one SDL window and turns the SDL events handed to Dispatch into TWindowMessage values
 * delivered through m_dispatcher. Key codes come from VirtualKeyFromSdl, typed text from SDL text
 * input decoded as UTF-8, and pointer positions are converted from window coordinates into picture
 * coordinates through Metrics and PointerToScreen. WarpCursor does the reverse mapping with
 * ScreenToPointer.
 */
#include "platform/sdl/TSdlWindow.hpp"

#include <optional>
#include <stdexcept>

#include "engine/Core/VirtualKeys.hpp"
#include "platform/sdl/SdlKeyMap.hpp"
#include "platform/sdl/Utf8.hpp"

namespace {
// Only the left, right and middle buttons are reported; the extra buttons give nullopt and their
// events are dropped.
std::optional<TMouseButton> ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return TMouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return TMouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return TMouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// The keys that also type a control character on Windows.
char32_t ControlCharOf(int vk) {
    // These are the ASCII control codes for backspace, tab, carriage return and escape; every
    // other key gives 0, meaning no character.
    switch (vk) {
        case VK::Back:
            return 8;
        case VK::Tab:
            return 9;
        case VK::Return:
            return 13;
        case VK::Escape:
            return 27;
        default:
            return 0;
    }
}
}  // namespace

TSdlWindow::TSdlWindow(const std::string& caption, TContext context) {
    // A high-DPI window may have a drawable larger than its window size; Metrics reports both so
    // the coordinate mapping can tell them apart.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (context == TContext::OpenGl)
        flags |= SDL_WINDOW_OPENGL;
    m_window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureWidth,
                                PictureHeight, flags);
    if (!m_window)
        throw std::runtime_error(SDL_GetError());
    // Without text input SDL sends no SDL_TEXTINPUT events and no Char messages come from typing.
    SDL_StartTextInput();
}

TSdlWindow::~TSdlWindow() {
    SDL_DestroyWindow(m_window);
}

void TSdlWindow::SetCaption(const std::string& caption) {
    SDL_SetWindowTitle(m_window, caption.c_str());
}

void TSdlWindow::ShowSystemCursor(bool show) {
    // SDL's cursor setting applies to the whole application, not only this window.
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

TWindowMetrics TSdlWindow::Metrics() const {
    TWindowMetrics metrics;
    SDL_GetWindowSize(m_window, &metrics.Width, &metrics.Height);
    SDL_GL_GetDrawableSize(m_window, &metrics.DrawableWidth, &metrics.DrawableHeight);
    return metrics;
}

void TSdlWindow::ToScreen(double wx, double wy, int& x, int& y) const {
    PointerToScreen(Metrics(), wx, wy, PictureWidth, PictureHeight, x, y);
}

void TSdlWindow::CursorPos(int& x, int& y) const {
    int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
    // Global position minus window position gives window coordinates even while the pointer is
    // outside the window, where they can be negative or exceed the size.
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(m_window, &windowX, &windowY);
    ToScreen(globalX - windowX, globalY - windowY, x, y);
}

void TSdlWindow::WarpCursor(int x, int y) {
    // Aim at the middle of the screen pixel, so that the motion event maps back onto it.
    double wx = 0, wy = 0;
    ScreenToPointer(Metrics(), x + 0.5, y + 0.5, PictureWidth, PictureHeight, wx, wy);
    // For screen pixel (10, 20) the target is computed from (10.5, 20.5), then truncated to whole
    // window coordinates.
    SDL_WarpMouseInWindow(m_window, static_cast<int>(wx), static_cast<int>(wy));
}

void TSdlWindow::KeyDown(const SDL_KeyboardEvent& key) {
    // Held keys repeat as further key-downs, as on Windows.
    const bool numLock = (key.keysym.mod & KMOD_NUM) != 0;
    const int vk = VirtualKeyFromSdl(key.keysym.sym, key.keysym.scancode, numLock);
    // Keys with no virtual key code produce no messages at all, not even a control character.
    if (vk == 0)
        return;
    TWindowMessage down;
    down.Kind = TWindowMessage::TKind::KeyDown;
    down.Key = vk;
    m_dispatcher.Deliver(down);
    // Typed text arrives separately; these keys type characters that the text event does not carry.
    const char32_t control = ControlCharOf(vk);
    if (control != 0) {
        TWindowMessage typed;
        typed.Kind = TWindowMessage::TKind::Char;
        typed.Char = control;
        m_dispatcher.Deliver(typed);
    }
}

void TSdlWindow::MouseButton(const SDL_MouseButtonEvent& button) {
    const std::optional<TMouseButton> which = ButtonOf(button.button);
    if (!which)
        return;
    TWindowMessage m;
    ToScreen(button.x, button.y, m.X, m.Y);
    m.Button = *which;
    m.Down = button.state == SDL_PRESSED;
    // Every second press of a quick series is a double click, as on Windows.
    const bool doubleClick = m.Down && button.clicks >= 2 && button.clicks % 2 == 0;
    m.Kind = doubleClick ? TWindowMessage::TKind::MouseDoubleClick : TWindowMessage::TKind::MouseButton;
    m_dispatcher.Deliver(m);
}

// Returns true for every event type it takes, even when no message results, and false for events
// the window leaves to the caller.
bool TSdlWindow::Dispatch(const SDL_Event& event) {
    using K = TWindowMessage::TKind;
    TWindowMessage m;
    switch (event.type) {
        case SDL_KEYDOWN:
            KeyDown(event.key);
            return true;
        case SDL_KEYUP: {
            const bool numLock = (event.key.keysym.mod & KMOD_NUM) != 0;
            m.Kind = K::KeyUp;
            m.Key = VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode, numLock);
            // A key-up with no virtual key code is dropped, matching KeyDown.
            if (m.Key != 0)
                m_dispatcher.Deliver(m);
            return true;
        }
        case SDL_TEXTINPUT:
            m.Kind = K::Char;
            // One Char message per decoded code point: a two-byte UTF-8 character gives a single
            // message.
            for (char32_t ch : DecodeUtf8(event.text.text)) {
                m.Char = ch;
                m_dispatcher.Deliver(m);
            }
            return true;
        case SDL_MOUSEMOTION:
            m.Kind = K::MouseMove;
            ToScreen(event.motion.x, event.motion.y, m.X, m.Y);
            m_dispatcher.Deliver(m);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(event.button);
            return true;
        case SDL_MOUSEWHEEL:
            m.Kind = K::MouseWheel;
            m.WheelSteps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            // Zero steps, as from a purely horizontal scroll, deliver nothing.
            if (m.WheelSteps != 0)
                m_dispatcher.Deliver(m);
            return true;
        case SDL_WINDOWEVENT:
            // Only focus changes are taken; other window events return false.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
                event.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
                return false;
            m.Kind = K::Activate;
            m.Active = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            m_dispatcher.Deliver(m);
            return true;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            // The message does not say which device came or went; receivers have to query the
            // input system again.
            m.Kind = K::DevicesChanged;
            m_dispatcher.Deliver(m);
            return true;
        default:
            return false;
    }
}

#pragma once

#include <string>

#include <SDL.h>

#include "engine/Core/Platform/Application.hpp"
#include "platform/common/TWindowDispatcher.hpp"
#include "platform/sdl/PointerMapping.hpp"

// The main window on the desktop: an OpenGL-capable SDL window, centred, resizable, with an 800 x 600
// client area to start with. The picture is letterboxed into whatever size the window has; pointer
// positions are mapped back through the same letterbox. Created and used on the main thread, after
// SDL's video subsystem is up; throws std::runtime_error with SDL's message when it cannot be made.
class TSdlWindow : public IWindow {
public:
    static constexpr int PictureWidth = 800;
    static constexpr int PictureHeight = 600;

    // Whether the window can carry an OpenGL context. A window without one does not load the system's
    // OpenGL at all: the game's window when it draws with the software device, and windows where no
    // OpenGL exists (SDL's dummy video driver in tests).
    enum class TContext { OpenGl, None };

    explicit TSdlWindow(const std::string& caption, TContext context = TContext::OpenGl);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    // The SDL_Window*, for the render device to make its context on.
    void* NativeHandle() const override { return m_window; }
    int ClientWidth() const override { return PictureWidth; }
    int ClientHeight() const override { return PictureHeight; }
    void SetCaption(const std::string& caption) override;
    void ShowSystemCursor(bool show) override;
    // Where the pointer is now, also when it is outside the window.
    void CursorPos(int& x, int& y) const override;
    void SetEvents(TWindowEvents events) override { m_dispatcher.SetEvents(std::move(events)); }
    int AddMessageHook(TMessageHook hook) override { return m_dispatcher.AddHook(std::move(hook)); }
    void RemoveMessageHook(int id) override { m_dispatcher.RemoveHook(id); }
    void SendMessage(const TWindowMessage& message) override { m_dispatcher.Deliver(message); }
    // Warps the system pointer to the window position that shows screen pixel (x, y); SDL reports
    // the move as a motion event through the message loop.
    void WarpCursor(int x, int y) override;

    // Delivers one input event of the message loop (keys, text, mouse, focus changes and game
    // controllers coming and going) to the hooks and the game's handlers. Returns false for an event
    // that is not input (the loop handles those).
    bool Dispatch(const SDL_Event& event);
    const TWindowEvents& Events() const { return m_dispatcher.Events(); }
    // The screen pixel that a pointer position in window coordinates points at (see PointerToScreen).
    void ToScreen(double wx, double wy, int& x, int& y) const;

private:
    TWindowMetrics Metrics() const;
    void KeyDown(const SDL_KeyboardEvent& key);
    void MouseButton(const SDL_MouseButtonEvent& button);

    SDL_Window* m_window = nullptr;
    TWindowDispatcher m_dispatcher;
};

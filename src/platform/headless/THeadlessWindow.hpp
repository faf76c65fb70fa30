#pragma once

#include <string>

#include "engine/Core/Platform/Application.hpp"
#include "platform/common/TWindowDispatcher.hpp"

// The main window of the headless application: an 800 x 600 picture with no display behind it. It
// keeps what the game sets (caption, cursor visibility, event handlers) so that tests can read it;
// the application delivers the queued input through Events().
class THeadlessWindow : public IWindow {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    void* NativeHandle() const override { return nullptr; }
    int ClientWidth() const override { return Width; }
    int ClientHeight() const override { return Height; }
    void SetCaption(const std::string& caption) override { m_caption = caption; }
    void ShowSystemCursor(bool show) override { m_systemCursorShown = show; }
    void CursorPos(int& x, int& y) const override;
    void SetEvents(TWindowEvents events) override { m_dispatcher.SetEvents(std::move(events)); }
    int AddMessageHook(TMessageHook hook) override { return m_dispatcher.AddHook(std::move(hook)); }
    void RemoveMessageHook(int id) override { m_dispatcher.RemoveHook(id); }
    // Delivers at once; a mouse message also moves the cursor there first.
    void SendMessage(const TWindowMessage& message) override;
    // Moves the cursor and delivers the mouse move at once.
    void WarpCursor(int x, int y) override;

    const std::string& Caption() const { return m_caption; }
    bool SystemCursorShown() const { return m_systemCursorShown; }
    const TWindowEvents& Events() const { return m_dispatcher.Events(); }
    std::size_t MessageHookCount() const { return m_dispatcher.HookCount(); }
    // Where the pointer is now, in screen pixels; set by the application as it delivers mouse input.
    void MoveCursor(int x, int y);

private:
    std::string m_caption;
    bool m_systemCursorShown = true;
    int m_cursorX = 0;
    int m_cursorY = 0;
    TWindowDispatcher m_dispatcher;
};

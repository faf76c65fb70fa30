#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Core/Platform/Application.hpp"
#include "platform/common/TSystemTimers.hpp"
#include "platform/sdl/TSdlWindow.hpp"

// The desktop application object over SDL2: one main window, the message loop with its single idle
// handler, system timers delivered on the loop, message boxes and the standard exception handler.
//
// The loop hands every pending event to the window, fires the due system timers, then calls the idle
// handler. When the handler leaves Done false the loop goes round again at once, or, if the handler
// gave a wait hint, sleeps until an event comes or the hint has passed, to the fraction of a
// millisecond; when it leaves Done true (or there is no handler) the loop sleeps until an event comes
// or a system timer is due. It never polls in a circle while it waits. A std::exception from an
// event, a timer or the idle handler goes to HandleException and the loop goes on.
//
// Lifetime: one per process, created and used on the main thread. The constructor starts SDL's video
// subsystem and throws std::runtime_error with SDL's message when it cannot.
class TSdlApplication : public IApplication {
public:
    TSdlApplication();
    ~TSdlApplication() override;
    TSdlApplication(const TSdlApplication&) = delete;
    TSdlApplication& operator=(const TSdlApplication&) = delete;

    void SetTitle(const std::string& title) override { m_title = title; }
    const std::string& Title() const override { return m_title; }
    void SetIdleHandler(TIdleHandler handler) override { m_idle = std::move(handler); }
    bool HasIdleHandler() const override { return static_cast<bool>(m_idle); }
    TIdleHandler IdleHandler() const override { return m_idle; }
    void IdleWaitHint(double seconds) override;
    int SetTimer(int intervalMs, std::function<void()> onTimer) override;
    void KillTimer(int id) override;
    // Shows the system's modal box over the main window. Where the system cannot show one, the box is
    // drawn inside the main window (see InWindowMessageBox.hpp); without a main window, or a font to
    // write it with, the text goes to stderr and the answer is the first button.
    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                          TMsgIcon icon = TMsgIcon::None) override;
    // A message box with the exception's text, the application title as caption and an error icon.
    void HandleException(const std::exception& error) override;
    // Created on first use, captioned with the application title.
    IWindow& MainWindow() override;
    // Whether the main window can carry an OpenGL context (the default). Only a window made after
    // the call follows it.
    void SetMainWindowContext(TSdlWindow::TContext context) { m_windowContext = context; }
    // Whether MessageBox tries the system's box first (the default). Without it boxes are drawn in the
    // main window at once, as where the system has none.
    void UseSystemMessageBoxes(bool use) { m_systemMessageBoxes = use; }
    void Run() override;
    void Terminate() override { m_terminated = true; }
    bool Terminated() const override { return m_terminated; }
    // Shuts SDL down and ends the process with exitCode.
    [[noreturn]] void Halt(int exitCode) override;

private:
    void Guarded(const std::function<void()>& action);
    void HandleEvent(const SDL_Event& event);
    void FireDueTimers();
    // Calls the idle handler once; returns how long the loop may wait for an event, in seconds
    // (nullopt: until an event or a timer comes; 0: not at all).
    std::optional<double> CallIdle();
    // Handles the first event that comes within seconds (nullopt: waits for one), or sleeps them out.
    void WaitForEvent(std::optional<double> seconds);

    std::string m_title;
    std::unique_ptr<TSdlWindow> m_window;
    TSdlWindow::TContext m_windowContext = TSdlWindow::TContext::OpenGl;
    TIdleHandler m_idle;
    std::optional<double> m_waitHint;
    TSystemTimers m_timers;
    bool m_terminated = false;
    bool m_systemMessageBoxes = true;
};

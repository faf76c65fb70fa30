#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/Platform/Clock.hpp"
#include "platform/common/TSystemTimers.hpp"
#include "platform/headless/THaltException.hpp"
#include "platform/headless/THeadlessWindow.hpp"

// A message box the headless application was asked to show, with the answer it gave.
struct TRecordedMessageBox {
    std::string Text;
    std::string Caption;
    TMsgButtons Buttons = TMsgButtons::OK;
    TMsgIcon Icon = TMsgIcon::None;
    TMsgResult Answer = TMsgResult::OK;
};

// The application without a display, driven one step at a time by a test or the headless driver.
// Input is queued with the Post functions and delivered by Step(); system timers fire by the clock,
// which moves only when its owner steps it. Message boxes and handled exceptions are recorded (and
// printed to stderr); Halt throws THaltException instead of ending the process.
class THeadlessApplication : public IApplication {
public:
    // The clock must outlive the application; it times the system timers.
    explicit THeadlessApplication(const IClock& clock);

    void SetTitle(const std::string& title) override { m_title = title; }
    void SetIdleHandler(TIdleHandler handler) override { m_idle = std::move(handler); }
    bool HasIdleHandler() const override { return static_cast<bool>(m_idle); }
    TIdleHandler IdleHandler() const override { return m_idle; }
    void IdleWaitHint(double seconds) override;
    int SetTimer(int intervalMs, std::function<void()> onTimer) override;
    void KillTimer(int id) override;
    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                          TMsgIcon icon = TMsgIcon::None) override;
    void HandleException(const std::exception& error) override;
    IWindow& MainWindow() override { return m_window; }
    // Steps until Terminate. Returns early when nothing could ever happen again: no idle handler and
    // no queued input (the stepped clock cannot move by itself).
    void Run() override;
    void Terminate() override { m_terminated = true; }
    bool Terminated() const override { return m_terminated; }
    // Throws THaltException(exitCode).
    [[noreturn]] void Halt(int exitCode) override;

    // One turn of the message loop, in order: deliver every queued input event in the order posted
    // (including events posted meanwhile), fire the system timers that are due, then call the idle
    // handler once if there is one. An exception from an event, a timer or the idle handler goes to
    // HandleException and the step goes on.
    void Step();

    void PostKeyDown(int vk);
    void PostKeyUp(int vk);
    // A key-down followed by its key-up.
    void PostKeyPress(int vk);
    void PostChar(char32_t ch);
    void PostMouseMove(int x, int y);
    void PostMouseButton(TMouseButton button, bool down, int x, int y);
    void PostDoubleClick(TMouseButton button, int x, int y);
    void PostMouseWheel(int steps);
    // The window gains (active) or loses the keyboard focus.
    void PostActivate(bool active);
    // A game controller was attached or detached.
    void PostDevicesChanged();
    void PostClose();
    std::size_t PendingEvents() const { return m_events.size(); }

    const std::string& Title() const override { return m_title; }
    THeadlessWindow& Window() { return m_window; }
    const std::vector<TRecordedMessageBox>& MessageBoxes() const { return m_messageBoxes; }
    // The next message box gets this answer instead of the default (OK, or Yes when offered).
    void QueueAnswer(TMsgResult answer) { m_answers.push_back(answer); }
    // The what() texts of every exception handed to HandleException, oldest first.
    const std::vector<std::string>& HandledExceptions() const { return m_handledExceptions; }

    // What the last idle call left: its Done flag and the wait hint it gave (none when it gave none).
    bool LastIdleDone() const { return m_lastIdleDone; }
    std::optional<double> LastWaitHint() const { return m_lastWaitHint; }
    int IdleCalls() const { return m_idleCalls; }
    std::size_t TimerCount() const { return m_timers.Count(); }

private:
    uint64_t NowMs() const;
    // Runs action; a std::exception it throws goes to HandleException.
    void Guarded(const std::function<void()>& action);
    void Post(const TWindowMessage& message);
    void DeliverEvents();
    void FireDueTimers();
    void CallIdle();

    const IClock& m_clock;
    THeadlessWindow m_window;
    std::string m_title;
    TIdleHandler m_idle;
    std::optional<double> m_waitHint;
    std::deque<std::function<void()>> m_events;
    TSystemTimers m_timers;
    bool m_terminated = false;
    std::vector<TRecordedMessageBox> m_messageBoxes;
    std::deque<TMsgResult> m_answers;
    std::vector<std::string> m_handledExceptions;
    bool m_lastIdleDone = true;
    std::optional<double> m_lastWaitHint;
    int m_idleCalls = 0;
};

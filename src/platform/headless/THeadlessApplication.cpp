#include "platform/headless/THeadlessApplication.hpp"

#include <algorithm>
#include <iostream>

namespace {
const char* ButtonsName(TMsgButtons buttons) {
    switch (buttons) {
        case TMsgButtons::OK:
            return "OK";
        case TMsgButtons::OKCancel:
            return "OK/Cancel";
        case TMsgButtons::YesNo:
            return "Yes/No";
        case TMsgButtons::YesNoCancel:
            return "Yes/No/Cancel";
    }
    return "?";
}

TMsgResult DefaultAnswer(TMsgButtons buttons) {
    return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgResult::Yes
                                                                                : TMsgResult::OK;
}
}  // namespace

THeadlessApplication::THeadlessApplication(const IClock& clock) : m_clock(clock) {}

void THeadlessApplication::IdleWaitHint(double seconds) {
    m_waitHint = m_waitHint ? std::min(*m_waitHint, seconds) : seconds;
}

uint64_t THeadlessApplication::NowMs() const {
    const int64_t frequency = m_clock.Frequency();
    if (frequency <= 0)
        return m_clock.Milliseconds();
    const int64_t ticks = m_clock.Ticks();
    return static_cast<uint64_t>(ticks / frequency * 1000 + ticks % frequency * 1000 / frequency);
}

int THeadlessApplication::SetTimer(int intervalMs, std::function<void()> onTimer) {
    return m_timers.Set(intervalMs, std::move(onTimer), NowMs());
}

void THeadlessApplication::KillTimer(int id) { m_timers.Kill(id); }

TMsgResult THeadlessApplication::MessageBox(const std::string& text, const std::string& caption,
                                            TMsgButtons buttons, TMsgIcon icon) {
    TMsgResult answer = DefaultAnswer(buttons);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_messageBoxes.push_back({text, caption, buttons, icon, answer});
    std::cerr << "[message box] " << caption << ": " << text << " [" << ButtonsName(buttons) << "]\n";
    return answer;
}

void THeadlessApplication::HandleException(const std::exception& error) {
    m_handledExceptions.emplace_back(error.what());
    std::cerr << "[exception] " << error.what() << '\n';
}

void THeadlessApplication::Run() {
    while (!m_terminated && (m_idle || !m_events.empty()))
        Step();
}

void THeadlessApplication::Halt(int exitCode) {
    throw THaltException(exitCode);
}

void THeadlessApplication::Step() {
    DeliverEvents();
    FireDueTimers();
    CallIdle();
}

void THeadlessApplication::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void THeadlessApplication::DeliverEvents() {
    while (!m_events.empty()) {
        const std::function<void()> deliver = std::move(m_events.front());
        m_events.pop_front();
        Guarded(deliver);
    }
}

void THeadlessApplication::FireDueTimers() {
    m_timers.FireDue([this] { return NowMs(); }, [this](const std::function<void()>& onTimer) { Guarded(onTimer); });
}

void THeadlessApplication::CallIdle() {
    if (!m_idle)
        return;
    m_waitHint.reset();
    bool done = true;
    // The handler may replace itself (a timer switching to another): call a copy.
    const TIdleHandler idle = m_idle;
    Guarded([&] { idle(done); });
    ++m_idleCalls;
    m_lastIdleDone = done;
    m_lastWaitHint = m_waitHint;
    m_waitHint.reset();
}

void THeadlessApplication::Post(std::function<void(const TWindowEvents&)> deliver) {
    // The handlers are looked up at delivery, so input posted before the game set them still arrives.
    // A copy of the handlers, so that a handler that replaces them cannot destroy itself while it runs.
    m_events.push_back([this, deliver = std::move(deliver)] {
        const TWindowEvents events = m_window.Events();
        deliver(events);
    });
}

void THeadlessApplication::PostKeyDown(int vk) {
    Post([vk](const TWindowEvents& e) {
        if (e.KeyDown)
            e.KeyDown(vk);
    });
}

void THeadlessApplication::PostKeyUp(int vk) {
    Post([vk](const TWindowEvents& e) {
        if (e.KeyUp)
            e.KeyUp(vk);
    });
}

void THeadlessApplication::PostKeyPress(int vk) {
    PostKeyDown(vk);
    PostKeyUp(vk);
}

void THeadlessApplication::PostChar(char32_t ch) {
    Post([ch](const TWindowEvents& e) {
        if (e.Char)
            e.Char(ch);
    });
}

void THeadlessApplication::PostMouseMove(int x, int y) {
    Post([this, x, y](const TWindowEvents& e) {
        m_window.MoveCursor(x, y);
        if (e.MouseMove)
            e.MouseMove(x, y);
    });
}

void THeadlessApplication::PostMouseButton(TMouseButton button, bool down, int x, int y) {
    Post([this, button, down, x, y](const TWindowEvents& e) {
        m_window.MoveCursor(x, y);
        if (e.MouseButton)
            e.MouseButton(button, down, x, y);
    });
}

void THeadlessApplication::PostDoubleClick(TMouseButton button, int x, int y) {
    Post([this, button, x, y](const TWindowEvents& e) {
        m_window.MoveCursor(x, y);
        if (e.MouseDoubleClick) {
            e.MouseDoubleClick(button, x, y);
        } else if (e.MouseButton) {
            e.MouseButton(button, true, x, y);
        }
    });
}

void THeadlessApplication::PostMouseWheel(int steps) {
    Post([steps](const TWindowEvents& e) {
        if (e.MouseWheel)
            e.MouseWheel(steps);
    });
}

void THeadlessApplication::PostClose() {
    Post([this](const TWindowEvents& e) {
        if (e.CloseRequest) {
            e.CloseRequest();
        } else {
            Terminate();
        }
    });
}

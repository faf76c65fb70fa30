/*
 * Runs a message loop without a display, one step at a time: first queued input closures, then
 * system timers timed by the injected clock, then the idle handler. Each of these runs through
 * Guarded, so a std::exception is recorded and the loop goes on. The Post functions fill the event
 * deque with closures that send a window message when they are delivered. Message boxes take
 * queued answers or a default, and are recorded. Halt throws instead of ending the process.
 */
#include "platform/headless/THeadlessApplication.hpp"

#include <algorithm>
#include <iostream>

namespace {
// This only labels the stderr line; an enum value outside the four cases prints "?".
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

// Yes when the buttons offer it, otherwise OK, so both OK and OKCancel answer OK.
TMsgResult DefaultAnswer(TMsgButtons buttons) {
    return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgResult::Yes
                                                                                : TMsgResult::OK;
}
}  // namespace

THeadlessApplication::THeadlessApplication(const IClock& clock) : m_clock(clock) {}

// Keeps the smallest hint given during one idle call: hints of 0.5 and then 0.2 leave 0.2.
void THeadlessApplication::IdleWaitHint(double seconds) {
    m_waitHint = m_waitHint ? std::min(*m_waitHint, seconds) : seconds;
}

// Splits the ticks into whole seconds and a remainder so that ticks * 1000 is never formed. For
// example, 2500 ticks at frequency 1000 give 2*1000 + 500*1000/1000 = 2500 ms. A frequency of zero
// or less falls back to the clock's own milliseconds.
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

void THeadlessApplication::KillTimer(int id) {
    m_timers.Kill(id);
}

TMsgResult THeadlessApplication::MessageBox(const std::string& text, const std::string& caption,
                                            TMsgButtons buttons, TMsgIcon icon) {
    // Queued answers are used in order, one per box, whatever buttons the box offers.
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
        // The event is taken off the queue before it runs, so closures it posts are appended
        // behind the rest and still run in this same loop.
        const std::function<void()> deliver = std::move(m_events.front());
        m_events.pop_front();
        Guarded(deliver);
    }
}

void THeadlessApplication::FireDueTimers() {
    m_timers.FireDue([this] { return NowMs(); },
                     [this](const std::function<void()>& onTimer) { Guarded(onTimer); });
}

void THeadlessApplication::CallIdle() {
    if (!m_idle)
        return;
    // Cleared so that only hints given during this call count; a hint given outside an idle call
    // is dropped here.
    m_waitHint.reset();
    // Stays true unless the handler sets it to false.
    bool done = true;
    // The handler may replace itself (a timer switching to another): call a copy.
    const TIdleHandler idle = m_idle;
    Guarded([&] { idle(done); });
    // Counted and recorded even when the handler threw a std::exception, because Guarded caught
    // it; a THaltException passes through and skips these lines.
    ++m_idleCalls;
    m_lastIdleDone = done;
    m_lastWaitHint = m_waitHint;
    m_waitHint.reset();
}

void THeadlessApplication::Post(const TWindowMessage& message) {
    // Delivered through the window at the next step: hooks and handlers are looked up then, so input
    // posted before the game set them still arrives.
    m_events.push_back([this, message] { m_window.SendMessage(message); });
}

void THeadlessApplication::PostKeyDown(int vk) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::KeyDown;
    m.Key = vk;
    Post(m);
}

void THeadlessApplication::PostKeyUp(int vk) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::KeyUp;
    m.Key = vk;
    Post(m);
}

void THeadlessApplication::PostKeyPress(int vk) {
    PostKeyDown(vk);
    PostKeyUp(vk);
}

void THeadlessApplication::PostChar(char32_t ch) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::Char;
    m.Char = ch;
    Post(m);
}

void THeadlessApplication::PostMouseMove(int x, int y) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::MouseMove;
    m.X = x;
    m.Y = y;
    Post(m);
}

void THeadlessApplication::PostMouseButton(TMouseButton button, bool down, int x, int y) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::MouseButton;
    m.Button = button;
    m.Down = down;
    m.X = x;
    m.Y = y;
    Post(m);
}

void THeadlessApplication::PostDoubleClick(TMouseButton button, int x, int y) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::MouseDoubleClick;
    m.Button = button;
    m.X = x;
    m.Y = y;
    Post(m);
}

void THeadlessApplication::PostMouseWheel(int steps) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::MouseWheel;
    m.WheelSteps = steps;
    Post(m);
}

void THeadlessApplication::PostActivate(bool active) {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::Activate;
    m.Active = active;
    Post(m);
}

void THeadlessApplication::PostDevicesChanged() {
    TWindowMessage m;
    m.Kind = TWindowMessage::TKind::DevicesChanged;
    Post(m);
}

// CloseRequest is looked up when the event is delivered, not when it is posted. Terminate only
// sets the flag, so the rest of this step still runs: later events, timers and idle. Run stops
// before the next step.
void THeadlessApplication::PostClose() {
    m_events.push_back([this] {
        // Called through a copy, so the handler may replace CloseRequest while it runs.
        const std::function<void()> closeRequest = m_window.Events().CloseRequest;
        if (closeRequest) {
            closeRequest();
        } else {
            Terminate();
        }
    });
}

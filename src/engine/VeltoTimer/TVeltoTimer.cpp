#include "engine/VeltoTimer/TVeltoTimer.hpp"

#include "engine/Core/Platform/Clock.hpp"

#include <algorithm>
#include <cassert>

TVeltoTimer::TVeltoTimer(TComponent* owner) : TComponent(owner) {
    assert(Host().App && Host().Clock && "a timer needs the host's application and clock");
    const IClock& clock = *Host().Clock;
    m_HasPerfCounter = clock.Frequency() > 0;
    // Without a high-resolution counter the timer counts on the millisecond clock.
    m_Frequency = m_HasPerfCounter ? clock.Frequency() : 1000;
    if (!m_HasPerfCounter)
        m_lastMilliseconds = clock.Milliseconds();
    SetMinFPS(10);
    SetMaxFPS(120);
    SetFPSWarningFrames(10);
    m_ChainedIdle = App().IdleHandler();
}

TVeltoTimer::~TVeltoTimer() {
    if (m_SystemTimerId != 0)
        App().KillTimer(m_SystemTimerId);
    // Cleared even when another timer owns the handler: nothing may call into a dead timer, and a
    // handler chained to this one would.
    App().SetIdleHandler({});
}

IApplication& TVeltoTimer::App() {
    return *Host().App;
}

void TVeltoTimer::SetEnabled(bool value) {
    if (value == m_Enabled)
        return;
    m_Enabled = value;
    if (value) {
        m_LastTick = m_FPSStart = ReadCounter();
        m_FrameCount = 0;
        m_FPS = 0;
    }
    UpdateHook();
}

void TVeltoTimer::SetTargetFPS(int value) {
    if (value == m_TargetFPS)
        return;
    m_TargetFPS = value;
    if (value > 0) {
        m_TicksPerFrame = static_cast<int>(m_Frequency / value);
        m_IntervalMs = 1000 / value;
    }
    UpdateHook();
}

void TVeltoTimer::SetMaxFPS(int value) {
    if (value == m_MaxFPS)
        return;
    m_MaxFPS = value;
    if (value > 0)
        m_MinTicks = static_cast<int>(m_Frequency / value);
}

void TVeltoTimer::SetMinFPS(int value) {
    if (value == m_MinFPS)
        return;
    m_MinFPS = value;
    if (value > 0)
        m_MaxTicks = static_cast<int>(m_Frequency / value);
}

void TVeltoTimer::SetFPSWarningFrames(int value) {
    if (value == m_FPSWarningFrames)
        return;
    m_FPSWarningFrames = value;
    m_SlowFrames = 0;
    m_FPSWarning = false;
}

void TVeltoTimer::SetLossyMode(bool value) {
    m_LossyMode = value;
    UpdateHook();
}

// The hook rules, in order.
void TVeltoTimer::UpdateHook() {
    IApplication& app = App();
    // 1. The system timer stops whatever comes next.
    if (m_SystemTimerId != 0) {
        app.KillTimer(m_SystemTimerId);
        m_SystemTimerId = 0;
    }
    // 2. Lossy mode runs from the system timer and never from the idle handler.
    if (m_LossyMode) {
        if (m_TargetFPS > 0 && m_Enabled && m_OnTimer) {
            m_SystemTimerId = app.SetTimer(m_IntervalMs, [this] { TimerWndProc(); });
        }
        app.SetIdleHandler({});
        return;
    }
    // 3. Normal mode takes the application's one idle handler, or clears it whoever owned it.
    if (m_Enabled && m_OnTimer) {
        app.SetIdleHandler([this](bool& done) { Idle(done); });
    } else {
        app.SetIdleHandler({});
    }
}

void TVeltoTimer::TimerWndProc() {
    bool done = false;
    // A failing lossy frame is reported and the timer keeps running.
    try {
        Idle(done);
    } catch (const std::exception& error) {
        App().HandleException(error);
    }
}

int64_t TVeltoTimer::ReadCounter() {
    const IClock& clock = *Host().Clock;
    if (m_HasPerfCounter)
        return clock.Ticks();
    // NOTE: the millisecond clock is carried past its 32-bit wrap; a frame time measured across the
    // wrap would otherwise be negative and no frame would come again.
    const uint32_t ms = clock.Milliseconds();
    if (ms < m_lastMilliseconds)
        ++m_millisecondWraps;
    m_lastMilliseconds = ms;
    return (m_millisecondWraps << 32) + ms;
}

void TVeltoTimer::Frame(int64_t elapsed, float delta) {
    m_Delta = delta;
    m_Seconds = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(m_Frequency));
    if (m_OnTimer)
        m_OnTimer(*this);
    m_LastTick = m_NowTick;
    ++m_FrameCount;
}

// One idle call, as an ordered list of steps.
void TVeltoTimer::Idle(bool& done) {
    // 1. A disabled timer touches nothing, not even the chained handler.
    if (!m_Enabled)
        return;
    // 2. Ask the loop to call again at once instead of waiting for messages.
    done = false;
    // 3. Read the counter.
    m_NowTick = ReadCounter();
    // 4. Close the counting window once a second has passed.
    if (m_NowTick - m_FPSStart >= m_Frequency) {
        m_FPS = m_FrameCount;
        m_FrameCount = 0;
        m_FPSStart = m_NowTick;
    }
    // 5. Time since the last frame.
    const int64_t elapsed = m_NowTick - m_LastTick;
    const auto per = [](int64_t ticks, int64_t unit) {
        return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(unit));
    };
    if (m_LossyMode) {
        // 6. Lossy mode: the system timer paces the frames; every call makes one.
        Frame(elapsed, per(elapsed, m_TicksPerFrame));
    } else {
        // 7. A frame accounts for at most 1 / MinFPS s; the time above is dropped, not caught up.
        int64_t counted = elapsed;
        if (m_MinFPS > 0 && elapsed > m_MaxTicks) {
            counted = m_MaxTicks;
            ++m_SlowFrames;
            if (m_SlowFrames >= m_FPSWarningFrames) {
                m_FPSWarning = true;
                --m_SlowFrames;
            }
        } else {
            m_FPSWarning = false;
            m_SlowFrames = 0;
        }
        // 8. No frame before 1 / MaxFPS s, nor before a whole target period. The gates read
        // the unclipped time: with a period longer than 1 / MinFPS s the clipped time would never
        // pass them.
        int64_t waitTicks = 0;
        if (m_MaxFPS != 0 && elapsed < m_MinTicks)
            waitTicks = m_MinTicks - elapsed;
        if (m_TargetFPS > 0 && elapsed < m_TicksPerFrame)
            waitTicks = std::max(waitTicks, m_TicksPerFrame - elapsed);
        if (waitTicks > 0) {
            // Nothing can happen before then, so the loop may sleep instead of spinning.
            App().IdleWaitHint(static_cast<double>(waitTicks) / static_cast<double>(m_Frequency));
        } else if (m_TargetFPS > 0) {
            Frame(counted, per(counted, m_TicksPerFrame));
        } else {
            // 9. A frame; without pacing Delta is in seconds.
            Frame(counted, per(counted, m_Frequency));
        }
    }
    // 10. Hand the call on to the handler that was there before this timer.
    if (m_ChainedIdle)
        m_ChainedIdle(done);
}

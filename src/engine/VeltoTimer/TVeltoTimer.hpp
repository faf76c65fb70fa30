#pragma once

#include <cstdint>
#include <functional>

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/TComponent.hpp"

// The engine's frame clock: calls OnTimer once per frame, measures the frame's length on the host
// clock, caps the frame rate (MaxFPS), caps how much time one frame may account for (MinFPS),
// optionally paces frames to a target rate (TargetFPS), counts frames per second and raises
// FPSWarning when frames stay too slow.
//
// In normal mode the timer runs from the application's single idle handler; in lossy mode from a
// periodic system timer of the application. The application has one idle handler: a timer that
// takes it replaces whatever was there, and a timer that is disabled, loses its OnTimer or switches
// to lossy mode clears it, even when another timer owned it. Switch between two timers by disabling
// the running one first and then enabling the other.
//
// Lifetime: the owner's host must hold an application and a clock when the timer is created, and
// both must outlive the timer. Everything runs on the main thread.
class TVeltoTimer : public TComponent {
public:
    using TNotifyEvent = std::function<void(TVeltoTimer& sender)>;

    explicit TVeltoTimer(TComponent* owner);
    ~TVeltoTimer() override;

    // Published properties. Each setter does nothing when the value does not change, except
    // SetLossyMode, which always re-applies the hook.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool value);
    int TargetFPS() const { return m_TargetFPS; }
    void SetTargetFPS(int value);
    int MinFPS() const { return m_MinFPS; }
    void SetMinFPS(int value);
    int MaxFPS() const { return m_MaxFPS; }
    void SetMaxFPS(int value);
    int FPSWarningFrames() const { return m_FPSWarningFrames; }
    void SetFPSWarningFrames(int value);
    bool LossyMode() const { return m_LossyMode; }
    void SetLossyMode(bool value);
    // Assigning the handler does not take the idle hook by itself: the next change of Enabled,
    // TargetFPS or LossyMode does.
    const TNotifyEvent& OnTimer() const { return m_OnTimer; }
    void SetOnTimer(TNotifyEvent handler) { m_OnTimer = std::move(handler); }

    // What the frame handler may read.
    // Length of the last frame: in target periods when TargetFPS > 0 (1.0 = on time), else seconds.
    float Delta() const { return m_Delta; }
    // Length of the last frame in seconds.
    float Seconds() const { return m_Seconds; }
    // Frames produced in the last complete counting window of at least one second.
    int FPS() const { return m_FPS; }
    // Frames produced in the current counting window.
    int FrameCount() const { return m_FrameCount; }
    bool FPSWarning() const { return m_FPSWarning; }
    int SlowFrames() const { return m_SlowFrames; }

    // The counter and the limits derived from the properties, in counter ticks.
    bool HasPerfCounter() const { return m_HasPerfCounter; }
    int64_t Frequency() const { return m_Frequency; }
    int64_t LastTick() const { return m_LastTick; }
    int64_t NowTick() const { return m_NowTick; }
    int64_t FPSStart() const { return m_FPSStart; }
    int TicksPerFrame() const { return m_TicksPerFrame; }
    int MaxTicks() const { return m_MaxTicks; }
    int MinTicks() const { return m_MinTicks; }
    // The lossy-mode system timer's period in milliseconds.
    int IntervalMs() const { return m_IntervalMs; }
    // The idle handler the application had when this timer was created; called at the end of every
    // idle call of this timer.
    // WARNING: it may be another timer's Idle; that timer must then outlive this one.
    const IApplication::TIdleHandler& ChainedIdle() const { return m_ChainedIdle; }

    // The per-call step, run by the application's idle loop (normal mode) or by the system timer
    // (lossy mode). Produces at most one frame. An exception from OnTimer propagates to the caller.
    void Idle(bool& done);

private:
    // Re-applies the idle handler and the lossy-mode system timer after Enabled, TargetFPS or
    // LossyMode changed.
    void UpdateHook();
    // The lossy-mode system timer's callback.
    void TimerWndProc();
    int64_t ReadCounter();
    // Produces one frame of the given length in ticks.
    void Frame(int64_t elapsed, float delta);
    IApplication& App();

    bool m_Enabled = false;
    int m_TargetFPS = 0;
    int m_MinFPS = 0;
    int m_MaxFPS = 0;
    int m_FPSWarningFrames = 0;
    bool m_LossyMode = false;
    TNotifyEvent m_OnTimer;

    // NOTE: the system timer of the application takes the place of a hidden message window; its id
    // (0 when none runs) is all the timer keeps of it.
    int m_SystemTimerId = 0;
    IApplication::TIdleHandler m_ChainedIdle;
    bool m_HasPerfCounter = false;
    int64_t m_Frequency = 0;
    int64_t m_LastTick = 0;
    int64_t m_NowTick = 0;
    float m_Delta = 0;
    float m_Seconds = 0;
    int64_t m_FPSStart = 0;
    int m_FPS = 0;
    int m_FrameCount = 0;
    bool m_FPSWarning = false;
    int m_SlowFrames = 0;
    int m_TicksPerFrame = 0;
    int m_MaxTicks = 0;
    int m_MinTicks = 0;
    int m_IntervalMs = 0;

    // The millisecond clock wraps after 49.7 days; these carry it on as a 64-bit count.
    uint32_t m_lastMilliseconds = 0;
    int64_t m_millisecondWraps = 0;
};

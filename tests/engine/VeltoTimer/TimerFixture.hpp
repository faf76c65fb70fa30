#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"

// A form with a headless application and a stepped clock, and a timer on it that counts its frames.
class TimerFixture : public ::testing::Test {
protected:
    static constexpr int64_t F = TSteppedClock::DefaultFrequency;

    explicit TimerFixture(int64_t frequency = F) : clock(frequency), app(clock) {
        THost host;
        host.App = &app;
        host.Clock = &clock;
        form.SetHost(host);
    }

    // A timer of the form whose OnTimer counts frames.
    std::unique_ptr<TVeltoTimer> MakeTimer(int& frames) {
        auto timer = std::make_unique<TVeltoTimer>(&form);
        timer->SetOnTimer([&frames](TVeltoTimer&) { ++frames; });
        return timer;
    }

    // Moves the clock on and runs one turn of the message loop.
    void StepAfter(double seconds) {
        clock.AdvanceSeconds(seconds);
        app.Step();
    }
    void StepAfterTicks(int64_t ticks) {
        clock.Advance(ticks);
        app.Step();
    }

    TSteppedClock clock;
    THeadlessApplication app;
    TComponent form{nullptr};
};

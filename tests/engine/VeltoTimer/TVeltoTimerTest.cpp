// The per-call frame rules of the timer in normal mode, on a stepped clock.
#include <stdexcept>

#include "TimerFixture.hpp"

namespace {
// Built in the constructor, after the base has given the form its host, so the timer starts
// enabled on the stepped clock.
class FrameRules : public TimerFixture {
protected:
    FrameRules() {
        timer = MakeTimer(frames);
        timer->SetEnabled(true);
    }
    int frames = 0;
    std::unique_ptr<TVeltoTimer> timer;
};
}  // namespace

// MaxTicks comes from MinFPS (F / 10, the most a frame may count for) and MinTicks from MaxFPS (F
// / 120, the least time between frames); with no target rate TicksPerFrame and IntervalMs stay 0.
TEST_F(FrameRules, StartsWithTheDefaultSettingsAndDerivedLimits) {
    TVeltoTimer fresh(&form);
    EXPECT_FALSE(fresh.Enabled());
    EXPECT_EQ(fresh.TargetFPS(), 0);
    EXPECT_EQ(fresh.MinFPS(), 10);
    EXPECT_EQ(fresh.MaxFPS(), 120);
    EXPECT_EQ(fresh.FPSWarningFrames(), 10);
    EXPECT_FALSE(fresh.LossyMode());
    EXPECT_TRUE(fresh.HasPerfCounter());
    EXPECT_EQ(fresh.Frequency(), F);
    EXPECT_EQ(fresh.MaxTicks(), F / 10);
    EXPECT_EQ(fresh.MinTicks(), F / 120);
    EXPECT_EQ(fresh.TicksPerFrame(), 0);
    EXPECT_EQ(fresh.IntervalMs(), 0);
}

// 1/200 s is short of the 1/120 s gate, so the hint is the remainder, 1/120 - 1/200, about 3.3 ms.
// The second call is 1/100 s after the last frame; with no target rate, Delta and Seconds are both
// 0.01 s.
TEST_F(FrameRules, NoFrameBeforeOneOverMaxFpsAndTheLoopMayWaitTheRest) {
    StepAfter(1.0 / 200);
    EXPECT_EQ(frames, 0);
    ASSERT_TRUE(app.LastWaitHint().has_value());
    EXPECT_NEAR(*app.LastWaitHint(), 1.0 / 120 - 1.0 / 200, 1e-9);
    EXPECT_FALSE(app.LastIdleDone()) << "the timer always asks to be called again";

    StepAfter(1.0 / 200);  // 1/100 s after the last frame: the first call past 1/120 s
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(app.LastWaitHint().has_value());
    EXPECT_FLOAT_EQ(timer->Delta(), 0.01f);
    EXPECT_FLOAT_EQ(timer->Seconds(), 0.01f);
    EXPECT_EQ(timer->LastTick(), clock.Ticks());

    // MinTicks - 1 ticks is not enough, while exactly MinTicks is, so the gate includes its bound.
    StepAfterTicks(timer->MinTicks() - 1);
    EXPECT_EQ(frames, 1);
    StepAfterTicks(1);  // exactly 1/120 s
    EXPECT_EQ(frames, 2);
}

// Each 2 s gap is clipped to 0.1 s (1 / MinFPS) and counted slow. On the tenth, SlowFrames reaches
// FPSWarningFrames (10): the warning is raised and the count is held at 9. A 0.02 s frame clears
// both. 9 + 1 + 1 + 1 gives 12 frames.
TEST_F(FrameRules, APauseCountsAsOneTenthSecondAndSlowFramesRaiseTheWarning) {
    for (int i = 1; i <= 9; ++i) {
        StepAfter(2.0);
        EXPECT_FLOAT_EQ(timer->Delta(), 0.1f);
        EXPECT_FLOAT_EQ(timer->Seconds(), 0.1f);
        EXPECT_EQ(timer->SlowFrames(), i);
        EXPECT_FALSE(timer->FPSWarning());
    }
    EXPECT_EQ(timer->LastTick(), clock.Ticks()) << "the time above 0.1 s is dropped, not caught up";

    StepAfter(2.0);  // the tenth slow frame in a row
    EXPECT_TRUE(timer->FPSWarning());
    EXPECT_EQ(timer->SlowFrames(), 9);
    StepAfter(0.5);
    EXPECT_TRUE(timer->FPSWarning());
    EXPECT_EQ(timer->SlowFrames(), 9) << "stays one below the limit while frames stay slow";

    StepAfter(0.02);
    EXPECT_FALSE(timer->FPSWarning());
    EXPECT_EQ(timer->SlowFrames(), 0);
    EXPECT_EQ(frames, 12);
}

// MaxFPS 5 makes a 0.2 s gate. At 0.15 s there is no frame, but the gap is over the 0.1 s clip and
// counts as slow. At 0.16 s since the last frame it is slow again. At 0.2 s a frame comes, with
// Delta clipped to 0.1.
TEST_F(FrameRules, AnIdleCallThatProducesNoFrameStillJudgesSlowness) {
    timer->SetMaxFPS(5);  // a 0.2 s gate above the 0.1 s clip
    StepAfter(0.15);
    EXPECT_EQ(timer->SlowFrames(), 1);
    EXPECT_EQ(frames, 0);
    StepAfter(0.01);
    EXPECT_EQ(timer->SlowFrames(), 2) << "measured from the last frame, not from the last call";
    StepAfter(0.04);
    EXPECT_EQ(frames, 1) << "the cap is judged on the unclipped time";
    EXPECT_FLOAT_EQ(timer->Delta(), 0.1f);
}

// With no cap and no target rate, a step with the clock unmoved still makes a frame, with Delta 0.
TEST_F(FrameRules, WithoutMaxFpsAndTargetFpsEveryCallMakesAFrame) {
    timer->SetMaxFPS(0);
    for (int i = 0; i < 3; ++i)
        app.Step();
    EXPECT_EQ(frames, 3);
    EXPECT_FLOAT_EQ(timer->Delta(), 0.0f);
}

// A negative MaxFPS leaves MinTicks at F / 120, so 1/200 s still makes no frame. A negative MinFPS
// removes the clip: Delta is 1/200 + 2 = 2.005 s, and nothing counts as slow.
TEST_F(FrameRules, NegativeMaxFpsKeepsTheLastCapAndNegativeMinFpsStopsClipping) {
    timer->SetMaxFPS(-1);
    EXPECT_EQ(timer->MinTicks(), F / 120);
    StepAfter(1.0 / 200);
    EXPECT_EQ(frames, 0);

    timer->SetMinFPS(-1);
    StepAfter(2.0);
    EXPECT_EQ(frames, 1);
    EXPECT_NEAR(timer->Delta(), 2.005f, 1e-5);
    EXPECT_EQ(timer->SlowFrames(), 0);
}

// IntervalMs 16 is 1000 / 60 cut down. 1/100 s passes the cap but not the period, so the hint is
// 1/60 - 1/100. Completing the period gives Delta 1 period. A 2 s gap is clipped to 0.1 s, which
// is 6 periods.
TEST_F(FrameRules, TargetFpsPacesFramesAndMeasuresDeltaInPeriods) {
    timer->SetTargetFPS(60);
    EXPECT_EQ(timer->TicksPerFrame(), F / 60);
    EXPECT_EQ(timer->IntervalMs(), 16);

    StepAfter(1.0 / 100);  // past the 1/120 s cap, short of the period
    EXPECT_EQ(frames, 0);
    ASSERT_TRUE(app.LastWaitHint().has_value());
    EXPECT_NEAR(*app.LastWaitHint(), 1.0 / 60 - 1.0 / 100, 1e-9);

    StepAfterTicks(timer->TicksPerFrame() - F / 100);
    EXPECT_EQ(frames, 1);
    EXPECT_FLOAT_EQ(timer->Delta(), 1.0f);
    EXPECT_FLOAT_EQ(timer->Seconds(), 1.0f / 60);

    StepAfter(2.0);
    EXPECT_FLOAT_EQ(timer->Delta(), 6.0f) << "0.1 s counted in 1/60 s periods";
    EXPECT_FLOAT_EQ(timer->Seconds(), 0.1f);
}

// With a 0.2 s period the frame comes at 0.2 s, but the time is clipped to 0.1 s: Seconds 0.1 and
// Delta 0.1 / 0.2 = 0.5 period.
TEST_F(FrameRules, ATargetPeriodLongerThanTheClipStillProducesFrames) {
    timer->SetTargetFPS(5);  // a 0.2 s period, above the 0.1 s a frame may count for
    StepAfter(0.15);
    EXPECT_EQ(frames, 0);
    StepAfter(0.05);
    EXPECT_EQ(frames, 1);
    EXPECT_FLOAT_EQ(timer->Delta(), 0.5f);
    EXPECT_FLOAT_EQ(timer->Seconds(), 0.1f);
}

// 99 frames take 0.99 s, and FPS stays 0 until a window completes. The call at 1.00 s closes the
// window with 99 and counts its own frame as the first of a new one. The 1.7 s window held that
// single frame. Disabling and enabling resets the counters and ticks to now.
TEST_F(FrameRules, FpsCountsTheFramesOfEachCompletedWindow) {
    for (int i = 0; i < 99; ++i)
        StepAfter(0.01);
    EXPECT_EQ(timer->FPS(), 0);
    EXPECT_EQ(timer->FrameCount(), 99);

    StepAfter(0.01);  // the second is over: the window closes before this call's frame
    EXPECT_EQ(timer->FPS(), 99);
    EXPECT_EQ(timer->FrameCount(), 1);
    EXPECT_EQ(timer->FPSStart(), clock.Ticks());

    StepAfter(1.7);  // a window is as long as it takes the first call after its second to come
    EXPECT_EQ(timer->FPS(), 1);
    EXPECT_EQ(timer->FrameCount(), 1);

    timer->SetEnabled(false);
    timer->SetEnabled(true);
    EXPECT_EQ(timer->FPS(), 0);
    EXPECT_EQ(timer->FrameCount(), 0);
    EXPECT_EQ(timer->FPSStart(), clock.Ticks());
    EXPECT_EQ(timer->LastTick(), clock.Ticks());
}

// Two clipped 2 s frames leave SlowFrames at 2. Writing the same warning limit keeps it, while a
// new limit resets it to 0.
TEST_F(FrameRules, SettersIgnoreAnUnchangedValue) {
    StepAfter(2.0);
    StepAfter(2.0);
    timer->SetFPSWarningFrames(10);
    EXPECT_EQ(timer->SlowFrames(), 2);
    timer->SetFPSWarningFrames(2);
    EXPECT_EQ(timer->SlowFrames(), 0);

    const int64_t lastTick = timer->LastTick();
    clock.AdvanceSeconds(1);
    timer->SetEnabled(true);
    EXPECT_EQ(timer->LastTick(), lastTick) << "enabling an enabled timer restarts nothing";
}

// Idle called directly lets the exception out before the frame is counted. The application's Step
// catches it and records the message.
TEST_F(FrameRules, AFailingFrameLeavesTheIdleCall) {
    timer->SetOnTimer([](TVeltoTimer&) { throw std::runtime_error("frame failed"); });
    clock.AdvanceSeconds(0.01);
    bool done = true;
    EXPECT_THROW(timer->Idle(done), std::runtime_error);
    EXPECT_EQ(timer->FrameCount(), 0) << "the frame is not counted";
    app.Step();  // the message loop reports it and goes on
    EXPECT_EQ(app.HandledExceptions(), std::vector<std::string>{"frame failed"});
}

// The idle handler exists before second is built, so second chains it. While disabled, Idle
// neither clears done nor calls the chained handler.
TEST_F(FrameRules, ADisabledTimerLeavesDoneAndTheChainAlone) {
    int chained = 0;
    app.SetIdleHandler([&](bool&) { ++chained; });
    TVeltoTimer second(&form);
    ASSERT_TRUE(second.ChainedIdle());
    bool done = true;
    second.Idle(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(chained, 0);
}

// The frame runs first. The timer has already set done to false when the chained handler sees it,
// and the chained handler's done = true is what the loop receives.
TEST_F(FrameRules, TheChainedHandlerRunsAfterTheFrameWithTheSameDone) {
    std::vector<std::string> order;
    app.SetIdleHandler([&](bool& done) {
        order.push_back(done ? "chained sees done" : "chained sees not done");
        done = true;
    });
    TVeltoTimer second(&form);
    second.SetOnTimer([&](TVeltoTimer&) { order.push_back("frame"); });
    second.SetEnabled(true);
    StepAfter(0.01);
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "chained sees not done"}));
    EXPECT_TRUE(app.LastIdleDone());
}

namespace {
// Frequency 0 gives a timer without a high-resolution counter.
class MillisecondClock : public TimerFixture {
protected:
    // No high-resolution counter; the millisecond clock wraps 5 ms from now.
    MillisecondClock() : TimerFixture(0) { clock.Advance((int64_t{1} << 32) - 5); }
};
}  // namespace

// At 1000 ticks a second, MinTicks is 1000 / 120 cut down to 8, and MaxTicks is 1000 / 10 = 100.
// The first 10 ticks cross the 32-bit wrap and still give Delta 0.01. The next 9 ticks pass the
// 8-tick gate.
TEST_F(MillisecondClock, CountsInMillisecondsAcrossTheWrap) {
    int frames = 0;
    auto timer = MakeTimer(frames);
    EXPECT_FALSE(timer->HasPerfCounter());
    EXPECT_EQ(timer->Frequency(), 1000);
    EXPECT_EQ(timer->MinTicks(), 8);
    EXPECT_EQ(timer->MaxTicks(), 100);
    timer->SetEnabled(true);
    StepAfterTicks(10);
    EXPECT_EQ(frames, 1);
    EXPECT_FLOAT_EQ(timer->Delta(), 0.01f);
    StepAfterTicks(9);
    EXPECT_EQ(frames, 2);
}

// Who owns the application's idle handler and the lossy-mode system timer.
#include <stdexcept>

#include "TimerFixture.hpp"

namespace {
// Two timers on the same form, each counting its own frames, so a test can see which one the
// application's single idle handler is driving.
class Hook : public TimerFixture {
protected:
    int framesA = 0;
    int framesB = 0;
    std::unique_ptr<TVeltoTimer> a = MakeTimer(framesA);
    std::unique_ptr<TVeltoTimer> b = MakeTimer(framesB);
};
}  // namespace

// The hook is only taken when both conditions hold at the moment a setter applies it: enabling
// before OnTimer exists takes nothing, and assigning OnTimer afterwards does not retry, so the
// unchanged SetLossyMode(false) is what finally installs it.
TEST_F(Hook, TheHookNeedsEnabledAndOnTimerAndFollowsTheNextChange) {
    TVeltoTimer timer(&form);
    timer.SetEnabled(true);
    EXPECT_FALSE(app.HasIdleHandler()) << "no OnTimer, no hook";
    int frames = 0;
    timer.SetOnTimer([&](TVeltoTimer&) { ++frames; });
    EXPECT_FALSE(app.HasIdleHandler()) << "assigning OnTimer alone changes nothing";
    timer.SetLossyMode(false);  // re-applies the hook even though the value is unchanged
    EXPECT_TRUE(app.HasIdleHandler());
    StepAfter(0.01);
    EXPECT_EQ(frames, 1);
}

// There is one hook, not one per timer: b, enabled last, takes it from a, so a gets no frame
// although it is still enabled. Disabling b then leaves no handler at all rather than handing it
// back to a.
TEST_F(Hook, DisablingTheSecondTimerLeavesNoneRunning) {
    a->SetEnabled(true);
    b->SetEnabled(true);
    StepAfter(0.01);
    EXPECT_EQ(framesA, 0);
    EXPECT_EQ(framesB, 1) << "the timer enabled last owns the hook";

    b->SetEnabled(false);
    EXPECT_FALSE(app.HasIdleHandler());
    EXPECT_TRUE(a->Enabled());
    StepAfter(0.01);
    EXPECT_EQ(framesA, 0);
}

// Disabling a before enabling b gives each timer exactly one frame, one per step.
TEST_F(Hook, SwitchingByDisablingFirstThenEnablingHandsTheHookOver) {
    a->SetEnabled(true);
    StepAfter(0.01);
    a->SetEnabled(false);
    b->SetEnabled(true);
    StepAfter(0.01);
    EXPECT_EQ(framesA, 1);
    EXPECT_EQ(framesB, 1);
}

// The hand-over happens inside a's own frame; the next step runs b only, so each count ends at 1
// and neither frame runs twice.
TEST_F(Hook, ATimerThatSwitchesTimersInsideItsFrameIsSafe) {
    a->SetOnTimer([&](TVeltoTimer&) {
        ++framesA;
        a->SetEnabled(false);
        b->SetEnabled(true);
    });
    a->SetEnabled(true);
    StepAfter(0.01);
    StepAfter(0.01);
    EXPECT_EQ(framesA, 1);
    EXPECT_EQ(framesB, 1);
}

// b never held the hook, yet destroying it clears the handler that a installed.
TEST_F(Hook, DestroyingATimerClearsTheHook) {
    a->SetEnabled(true);
    b.reset();
    EXPECT_FALSE(app.HasIdleHandler()) << "cleared whoever owned it";
}

// At 50 FPS the period is 0.02 s: 0.019 s is short by one millisecond, and the next 0.001 s
// completes it with Delta 1 period. A 2 s gap gives Delta 2 / 0.02 = 100 and Seconds 2, and counts
// no slow frame.
TEST_F(Hook, LossyModeRunsFromTheSystemTimerAtTheTargetRate) {
    a->SetLossyMode(true);
    a->SetEnabled(true);
    EXPECT_EQ(app.TimerCount(), 0u) << "no target rate, no system timer";
    a->SetTargetFPS(50);
    EXPECT_EQ(app.TimerCount(), 1u);
    EXPECT_FALSE(app.HasIdleHandler());

    StepAfter(0.019);
    EXPECT_EQ(framesA, 0);
    StepAfter(0.001);
    EXPECT_EQ(framesA, 1);
    EXPECT_FLOAT_EQ(a->Delta(), 1.0f);

    StepAfter(2.0);  // neither the cap nor the clip applies in lossy mode
    EXPECT_EQ(framesA, 2);
    EXPECT_FLOAT_EQ(a->Delta(), 100.0f);
    EXPECT_FLOAT_EQ(a->Seconds(), 2.0f);
    EXPECT_EQ(a->SlowFrames(), 0);
}

// Setting the rate to 0 while running removes the system timer, and no frame follows even after
// 0.1 s.
TEST_F(Hook, TargetFpsZeroInLossyModeStopsTheSystemTimer) {
    a->SetLossyMode(true);
    a->SetTargetFPS(50);
    a->SetEnabled(true);
    a->SetTargetFPS(0);
    EXPECT_EQ(app.TimerCount(), 0u);
    StepAfter(0.1);
    EXPECT_EQ(framesA, 0);
}

// a is still disabled here: switching it to lossy mode removes b's hook anyway, and switching back
// installs nothing for either timer.
TEST_F(Hook, SwitchingToLossyModeClearsAnotherTimersHook) {
    b->SetEnabled(true);
    a->SetLossyMode(true);
    EXPECT_FALSE(app.HasIdleHandler());
    a->SetLossyMode(false);
    EXPECT_FALSE(app.HasIdleHandler()) << "a disabled timer takes no hook back";
}

TEST_F(Hook, DestroyingALossyTimerStopsItsSystemTimer) {
    a->SetLossyMode(true);
    a->SetTargetFPS(50);
    a->SetEnabled(true);
    a.reset();
    EXPECT_EQ(app.TimerCount(), 0u);
}

// At 100 FPS the 0.01 s period makes one frame per step; each throw goes to the application's
// exception handler, and the second frame proves the system timer is still running.
TEST_F(Hook, LossyFrameErrorsGoToTheHandlerAndTheTimerKeepsRunning) {
    a->SetOnTimer([&](TVeltoTimer&) {
        ++framesA;
        throw std::runtime_error("lossy frame failed");
    });
    a->SetLossyMode(true);
    a->SetTargetFPS(100);
    a->SetEnabled(true);
    StepAfter(0.01);
    StepAfter(0.01);
    EXPECT_EQ(framesA, 2);
    EXPECT_EQ(app.HandledExceptions(),
              (std::vector<std::string>{"lossy frame failed", "lossy frame failed"}));
}

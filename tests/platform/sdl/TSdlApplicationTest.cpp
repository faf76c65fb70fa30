/*
 * Runs TSdlApplication's loop on the dummy driver through a fixture that skips when SDL cannot
 * start. Each test sets an idle handler or timers whose callbacks end the loop with Terminate,
 * then calls Run. Counts of idle calls tell a loop that slept from one that spun. An idle handler
 * that sets done to false is called again at once, unless it gave IdleWaitHint, in which case the
 * loop waits out the hint.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SdlTestEnvironment.hpp"
#include "platform/sdl/TSdlClock.hpp"

namespace {
class SdlApp : public ::testing::Test {
protected:
    void SetUp() override {
        app = MakeDummyApplication();
        if (!app)
            GTEST_SKIP() << "SDL cannot start here";
    }
    std::unique_ptr<TSdlApplication> app;
};
}  // namespace

TEST_F(SdlApp, AQuitRequestWithoutWindowTerminates) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app->Run();  // returns only once terminated
    EXPECT_TRUE(app->Terminated());
}

TEST_F(SdlApp, AnIdleHandlerThatIsDoneLetsTheLoopSleepUntilATimer) {
    int idleCalls = 0;
    app->SetIdleHandler([&](bool&) { ++idleCalls; });
    int fired = 0;
    app->SetTimer(20, [&] {
        ++fired;
        app->Terminate();
    });
    app->Run();
    EXPECT_EQ(fired, 1);
    EXPECT_GE(idleCalls, 1);
    EXPECT_LT(idleCalls, 10) << "the loop spun instead of sleeping";
}

// A hint of 0.010 s against a 50 ms timer: a waiting loop makes about five idle calls, far under
// the limit of 100.
TEST_F(SdlApp, AWaitHintLetsTheLoopSleepBetweenIdleCalls) {
    int idleCalls = 0;
    app->SetIdleHandler([&](bool& done) {
        ++idleCalls;
        done = false;
        app->IdleWaitHint(0.010);
    });
    app->SetTimer(50, [&] { app->Terminate(); });
    app->Run();
    EXPECT_GE(idleCalls, 2);
    EXPECT_LT(idleCalls, 100) << "the loop spun instead of waiting out the hint";
}

// A frame timer hints the time left until its next frame, so its hints shrink towards a deadline;
// the loop must sleep the last fraction of a millisecond too, not poll its way through it.
TEST_F(SdlApp, AHintCountingDownToADeadlineIsSleptThroughWithoutSpinning) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    // The deadline is 25 ms ahead in counter ticks; at a frequency of 1,000,000 per second that is
    // 25,000 ticks.
    const uint64_t deadline = SDL_GetPerformanceCounter() + frequency * 25 / 1000;
    int idleCalls = 0;
    uint64_t woke = 0;
    app->SetIdleHandler([&](bool& done) {
        ++idleCalls;
        done = false;
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= deadline) {
            woke = now;
            app->Terminate();
            return;
        }
        // The hint is the time left in seconds: for example, 12,000 ticks left at 1,000,000 per
        // second hints 0.012.
        app->IdleWaitHint(static_cast<double>(deadline - now) / static_cast<double>(frequency));
    });
    app->Run();
    EXPECT_LT(idleCalls, 8) << "the loop polled instead of sleeping until the deadline";
    EXPECT_GE(woke, deadline);
}

TEST_F(SdlApp, AnIdleHandlerThatIsNotDoneIsCalledAgainAtOnce) {
    int idleCalls = 0;
    app->SetIdleHandler([&](bool& done) {
        done = false;
        if (++idleCalls == 1000)
            app->Terminate();
    });
    app->SetTimer(60'000, [] {});  // a far timer must not make the loop wait
    app->Run();
    EXPECT_EQ(idleCalls, 1000);
}

TEST_F(SdlApp, ExceptionsGoToTheHandlerAndTheLoopGoesOn) {
    int idleCalls = 0;
    app->SetTitle("Zarnix");
    app->SetIdleHandler([&](bool& done) {
        done = false;
        if (++idleCalls == 1)
            throw std::runtime_error("idle failed");
        app->Terminate();
    });
    app->Run();
    EXPECT_EQ(idleCalls, 2);
}

TEST_F(SdlApp, TimersCanBeKilledFromTheirOwnCallback) {
    int fired = 0;
    int id = 0;
    // id is captured by reference, so the callback reads it only when it runs, after SetTimer has
    // returned and the result has been assigned.
    id = app->SetTimer(1, [&] {
        ++fired;
        app->KillTimer(id);
        app->SetTimer(30, [&] { app->Terminate(); });
    });
    app->SetIdleHandler([](bool&) {});
    app->Run();
    EXPECT_EQ(fired, 1);
}

// With no display the message boxes cannot open, and each call is expected to answer the first
// button of its set.
TEST_F(SdlApp, MessageBoxesWithoutDisplayAnswerTheFirstButton) {
    EXPECT_EQ(app->MessageBox("text", "Error", TMsgButtons::OKCancel, TMsgIcon::Error), TMsgResult::OK);
    EXPECT_EQ(app->MessageBox("text", "Question", TMsgButtons::YesNo, TMsgIcon::Question), TMsgResult::Yes);
}

TEST(SdlClock, CountsForwardOnAHighResolutionCounter) {
    TSdlClock clock;
    EXPECT_GT(clock.Frequency(), 0);
    const int64_t first = clock.Ticks();
    EXPECT_GE(clock.Ticks(), first);
}

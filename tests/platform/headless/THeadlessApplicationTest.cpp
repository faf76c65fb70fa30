/*
 * Tests THeadlessApplication, a window-less application loop driven by a TSteppedClock that the
 * tests move by hand. The fixture shares one clock, one application and a text log that window
 * events are written into. Step delivers queued events in posting order, then any timers that are
 * due, then one idle call. An exception thrown by a handler is recorded and abandons only that
 * callback. The tests also cover message boxes that are recorded and answered by default or from a
 * script, Halt leaving Run through THaltException, and Run stopping on Terminate or when nothing
 * more can happen.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/VirtualKeys.hpp"
#include "platform/WindowEventLog.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"

namespace {
class HeadlessApp : public ::testing::Test {
protected:
    // Routes every window event into the log as a short text.
    void LogWindowEvents() {
        TWindowEvents events = LoggingWindowEvents(log);
        // A close handler replaces the logged default, and because a handler exists, a close
        // request no longer terminates the application.
        events.CloseRequest = [this] { log.push_back("close"); };
        app.MainWindow().SetEvents(events);
    }

    TSteppedClock clock;
    THeadlessApplication app{clock};
    std::vector<std::string> log;
};
}  // namespace

TEST_F(HeadlessApp, WindowIsAnInvisible800x600Picture) {
    IWindow& window = app.MainWindow();
    EXPECT_EQ(window.NativeHandle(), nullptr);
    EXPECT_EQ(window.ClientWidth(), 800);
    EXPECT_EQ(window.ClientHeight(), 600);
    window.SetCaption("Zarnix");
    window.ShowSystemCursor(false);
    EXPECT_EQ(app.Window().Caption(), "Zarnix");
    EXPECT_FALSE(app.Window().SystemCursorShown());
}

TEST_F(HeadlessApp, StepDeliversEventsInOrderThenTimersThenIdle) {
    // Posted events wait in the queue until Step, so handlers set later still receive this one.
    app.PostKeyDown(VK::Escape);  // posted before the handlers exist: still delivered
    LogWindowEvents();
    app.PostChar(U'\u00e4');
    app.PostKeyUp(VK::Escape);
    app.PostMouseMove(10, 20);
    app.PostMouseButton(TMouseButton::Right, true, 30, 40);
    app.PostMouseWheel(-2);
    app.PostClose();
    app.SetTimer(10, [this] { log.push_back("timer"); });
    app.SetIdleHandler([this](bool&) { log.push_back("idle"); });
    // Exactly 10 ms makes the 10 ms timer due in this Step.
    clock.AdvanceSeconds(0.010);

    app.Step();

    const std::vector<std::string> expected = {"down 27",  "char 228", "up 27", "move 10,20", "press 1 30,40",
                                               "wheel -2", "close",    "timer", "idle"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(app.PendingEvents(), 0u);
    int x = 0, y = 0;
    // The cursor takes the position of the last mouse event that carried one, the right-button
    // press at 30,40.
    app.MainWindow().CursorPos(x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_FALSE(app.Terminated()) << "a close handler decides for itself";
}

TEST_F(HeadlessApp, CloseWithoutHandlerTerminates) {
    app.PostClose();
    app.Step();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(HeadlessApp, DoubleClickFallsBackToAPressWithoutItsOwnHandler) {
    LogWindowEvents();
    // The logging handlers have no double-click handler, so this double click is logged as a left
    // press.
    app.PostDoubleClick(TMouseButton::Left, 1, 2);
    app.Step();
    TWindowEvents events;
    events.MouseDoubleClick = [this](TMouseButton, int x, int y) {
        log.push_back("double " + std::to_string(x) + "," + std::to_string(y));
    };
    // SetEvents replaces the whole set, so the second double click reaches only the new handler.
    app.MainWindow().SetEvents(events);
    app.PostDoubleClick(TMouseButton::Left, 3, 4);
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"press 0 1,2", "double 3,4"}));
}

TEST_F(HeadlessApp, ExceptionsAbandonOnlyTheCurrentEvent) {
    TWindowEvents events;
    events.KeyDown = [this](int vk) {
        if (vk == 1)
            throw std::runtime_error("bad key");
        log.push_back("down " + std::to_string(vk));
    };
    app.MainWindow().SetEvents(events);
    app.SetTimer(1, [] { throw std::runtime_error("bad timer"); });
    app.SetIdleHandler([](bool& done) {
        done = false;
        throw std::runtime_error("bad idle");
    });
    app.PostKeyDown(1);
    app.PostKeyDown(2);
    // Moving the clock 1 ms makes the 1 ms timer due, so it throws too.
    clock.AdvanceSeconds(0.001);

    app.Step();

    // Key 1 throws and is dropped, while key 2 is still delivered; the exception messages are kept
    // in the order events, timer, idle.
    EXPECT_EQ(log, std::vector<std::string>{"down 2"});
    EXPECT_EQ(app.HandledExceptions(), (std::vector<std::string>{"bad key", "bad timer", "bad idle"}));
    EXPECT_EQ(app.IdleCalls(), 1);
}

TEST_F(HeadlessApp, TimersFireByTheClockOncePerStepAndCanBeKilledFromTheirCallback) {
    int fired = 0;
    int id = 0;
    // id is captured by reference so the callback sees the value SetTimer returns.
    id = app.SetTimer(50, [&] {
        if (++fired == 2)
            app.KillTimer(id);
    });
    clock.AdvanceSeconds(0.049);
    app.Step();
    EXPECT_EQ(fired, 0) << "not before a whole interval";
    // The clock is now 0.549 s in, many periods late, yet the timer fires only once.
    clock.AdvanceSeconds(0.5);  // ten periods behind
    app.Step();
    EXPECT_EQ(fired, 1) << "a late timer fires once";
    // Without a clock move nothing is due, because the next period is counted from the last
    // firing.
    app.Step();
    EXPECT_EQ(fired, 1) << "the next period counts from the last firing";
    clock.AdvanceSeconds(0.050);
    app.Step();
    clock.AdvanceSeconds(0.050);
    app.Step();
    EXPECT_EQ(fired, 2);
    // KillTimer called inside the callback removes the timer.
    EXPECT_EQ(app.TimerCount(), 0u);
    app.KillTimer(12345);  // unknown ids are ignored
}

TEST_F(HeadlessApp, TimersRunOnAClockWithoutCounter) {
    TSteppedClock msClock(0, 1000);
    THeadlessApplication msApp(msClock);
    int fired = 0;
    // Step without a clock move does not fire; after 1 ms it fires once, as a 1 ms timer would.
    msApp.SetTimer(0, [&] { ++fired; });  // counts as 1 ms
    msApp.Step();
    msClock.Advance(1);
    msApp.Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(HeadlessApp, IdleHandlerMayReplaceItselfAndWaitHintsKeepTheShortest) {
    int second = 0;
    app.SetIdleHandler([&](bool& done) {
        app.IdleWaitHint(0.008);
        app.IdleWaitHint(0.003);
        // Of the three hints, the shortest, 0.003, is the one kept.
        app.IdleWaitHint(0.005);
        done = false;
        // The replacement takes over from the next Step.
        app.SetIdleHandler([&](bool&) { ++second; });
    });
    app.Step();
    EXPECT_FALSE(app.LastIdleDone());
    ASSERT_TRUE(app.LastWaitHint().has_value());
    EXPECT_DOUBLE_EQ(*app.LastWaitHint(), 0.003);
    app.Step();
    EXPECT_EQ(second, 1);
    // The second handler leaves done untouched, which reads back as true, and gives no wait hint.
    EXPECT_TRUE(app.LastIdleDone());
    EXPECT_FALSE(app.LastWaitHint().has_value()) << "a hint counts for one idle call only";
}

TEST_F(HeadlessApp, MessageBoxesAreRecordedAndAnsweredOkOrYesUnlessScripted) {
    EXPECT_EQ(app.MessageBox("a", "Error", TMsgButtons::OK, TMsgIcon::Error), TMsgResult::OK);
    // Unscripted boxes answer OK, or Yes when the buttons offer Yes.
    EXPECT_EQ(app.MessageBox("b", "Error", TMsgButtons::OKCancel), TMsgResult::OK);
    EXPECT_EQ(app.MessageBox("c", "Q", TMsgButtons::YesNo, TMsgIcon::Question), TMsgResult::Yes);
    app.QueueAnswer(TMsgResult::Cancel);
    // A queued answer is used by one box only; the next box gets the default again.
    EXPECT_EQ(app.MessageBox("d", "Q", TMsgButtons::YesNoCancel), TMsgResult::Cancel);
    EXPECT_EQ(app.MessageBox("e", "Q", TMsgButtons::YesNoCancel), TMsgResult::Yes);

    ASSERT_EQ(app.MessageBoxes().size(), 5u);
    const TRecordedMessageBox& first = app.MessageBoxes()[0];
    EXPECT_EQ(first.Text, "a");
    EXPECT_EQ(first.Caption, "Error");
    EXPECT_EQ(first.Buttons, TMsgButtons::OK);
    EXPECT_EQ(first.Icon, TMsgIcon::Error);
    // Entry 3 is box "d", which recorded its scripted Cancel.
    EXPECT_EQ(app.MessageBoxes()[3].Answer, TMsgResult::Cancel);
}

TEST_F(HeadlessApp, HaltLeavesEveryLoopWithItsExitCode) {
    // Halt throws THaltException through Run rather than being caught and recorded like a
    // handler's exception.
    app.SetIdleHandler([this](bool&) { app.Halt(1); });
    try {
        app.Run();
        FAIL() << "Run returned";
    } catch (const THaltException& halt) {
        EXPECT_EQ(halt.ExitCode(), 1);
    }
    EXPECT_TRUE(app.HandledExceptions().empty());
}

TEST_F(HeadlessApp, RunStopsOnTerminateOrWhenNothingCanHappen) {
    int calls = 0;
    app.SetIdleHandler([&](bool&) {
        if (++calls == 3)
            app.Terminate();
    });
    app.Run();
    EXPECT_EQ(calls, 3);

    THeadlessApplication idleless(clock);
    LogWindowEvents();
    // LogWindowEvents set its handlers on the fixture's app, so they are copied over to the second
    // application here.
    idleless.MainWindow().SetEvents(app.Window().Events());
    idleless.PostKeyDown(VK::Space);
    // With no idle handler and no timers, Run returns as soon as the queue is empty.
    idleless.Run();  // would wait forever for input in a real loop
    EXPECT_EQ(log, std::vector<std::string>{"down 32"});
    // Stopping because nothing can happen is not the same as being terminated.
    EXPECT_FALSE(idleless.Terminated());
}

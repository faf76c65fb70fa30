/*
 * Checks how TWindowDispatcher routes messages. Hooks are tried newest first, and the first one
 * that returns true ends delivery. Otherwise the message goes on to the events set by SetEvents,
 * which LoggingWindowEvents records as text. A hook removed during delivery is not called, and one
 * added then does not see that message. A double click with no handler arrives as a press, while
 * focus and device messages never reach the events.
 */
#include "platform/common/TWindowDispatcher.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WindowEventLog.hpp"

namespace {
// X=3, Y=4 let the logged events show coordinates, such as "move 3,4".
TWindowMessage Message(TWindowMessage::TKind kind) {
    TWindowMessage m;
    m.Kind = kind;
    m.X = 3;
    m.Y = 4;
    return m;
}
}  // namespace

TEST(WindowDispatcher, NewestHookFirstAndAHandledMessageStopsThere) {
    TWindowDispatcher dispatcher;
    std::vector<std::string> log;
    dispatcher.SetEvents(LoggingWindowEvents(log));
    dispatcher.AddHook([&log](const TWindowMessage&) {
        log.push_back("old");
        return false;
    });
    const int handler = dispatcher.AddHook([&log](const TWindowMessage& m) {
        log.push_back("new");
        return m.Kind == TWindowMessage::TKind::MouseMove;
    });
    dispatcher.Deliver(Message(TWindowMessage::TKind::MouseMove));
    dispatcher.Deliver(Message(TWindowMessage::TKind::KeyDown));
    // The newer hook handles MouseMove, so neither "old" nor the events see it; KeyDown is not
    // handled, so "old" runs and then the event logs "down 0".
    EXPECT_EQ(log, (std::vector<std::string>{"new", "new", "old", "down 0"}));

    log.clear();
    dispatcher.RemoveHook(handler);
    // An id that was never returned changes nothing: "old" still runs below.
    dispatcher.RemoveHook(12345);
    dispatcher.Deliver(Message(TWindowMessage::TKind::MouseMove));
    EXPECT_EQ(log, (std::vector<std::string>{"old", "move 3,4"}));
}

TEST(WindowDispatcher, AHookRemovedByAnotherDuringAMessageIsNotCalled) {
    TWindowDispatcher dispatcher;
    std::vector<std::string> log;
    int second = 0;
    // Registered first, so it is the older hook, reached only after the remover.
    second = dispatcher.AddHook([&log](const TWindowMessage&) {
        log.push_back("removed one");
        return false;
    });
    dispatcher.AddHook([&](const TWindowMessage&) {
        log.push_back("remover");
        dispatcher.RemoveHook(second);
        dispatcher.AddHook([&log](const TWindowMessage&) {
            log.push_back("added one");
            return false;
        });
        return false;
    });
    dispatcher.Deliver(Message(TWindowMessage::TKind::Char));
    // Only "remover" is logged: the removed hook is skipped and the hook added mid-delivery waits
    // for the next message; two hooks remain.
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
    EXPECT_EQ(dispatcher.HookCount(), 2u);
}

TEST(WindowDispatcher, ADoubleClickWithoutItsHandlerIsAPress) {
    TWindowDispatcher dispatcher;
    std::vector<std::string> log;
    dispatcher.SetEvents(LoggingWindowEvents(log));
    dispatcher.Deliver(Message(TWindowMessage::TKind::MouseDoubleClick));
    // Focus and controller messages are for hooks only.
    dispatcher.Deliver(Message(TWindowMessage::TKind::Activate));
    dispatcher.Deliver(Message(TWindowMessage::TKind::DevicesChanged));
    // One entry only: the double click arrives as button 0 pressed at 3,4.
    EXPECT_EQ(log, (std::vector<std::string>{"press 0 3,4"}));
}

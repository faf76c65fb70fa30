/*
 * Checks TInputScript parsing, where each "frame verb arguments" line becomes one or more events
 * sorted by frame. Press and click expand into a down event at their frame and an up event on the
 * next frame. A failed parse reports which line was bad, and KeyCodeFromName maps key names and
 * numbers to key codes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TInputScript.hpp"

TEST(InputScript, ParsesVerbsAndExpandsPressAndClickIntoTwoFrames) {
    std::istringstream text(
        "# a comment\n"
        "\n"
        "12 press Escape\n"
        "5 down Left\n"
        "40 text Bob smith\n"
        "50 click 400 300\n"
        "60 capture\n"
        "90 quit\n");
    TInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(text, error)) << error;
    using K = TScriptEvent::TKind;
    // Six command lines give eight events because press and click each give two; the comment and
    // the blank line give none.
    ASSERT_EQ(script.Events.size(), 8u);
    // "5 down Left" is written after frame 12 yet comes first once sorted, and A holds its key
    // code.
    EXPECT_EQ(script.Events[0].Frame, 5);  // sorted by frame
    EXPECT_EQ(script.Events[0].A, 37);
    auto at12 = script.EventsAt(12);
    ASSERT_EQ(at12.size(), 1u);
    EXPECT_EQ(at12[0].Kind, K::KeyDown);
    EXPECT_EQ(at12[0].A, 27);
    // The press at 12 releases its key at 13.
    EXPECT_EQ(script.EventsAt(13)[0].Kind, K::KeyUp);
    EXPECT_EQ(script.EventsAt(40)[0].Text, "Bob smith");
    // The click at 50 releases at 51, and B carries the y coordinate.
    EXPECT_EQ(script.EventsAt(51)[0].Kind, K::MouseUp);
    EXPECT_EQ(script.EventsAt(51)[0].B, 300);
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
    const char* bad[] = {"x press A", "3 press NoSuchKey", "4 jump", "5 move 10", "-1 state"};
    for (const char* line : bad) {
        std::istringstream text(std::string("1 state\n") + line + "\n");
        TInputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(text, error)) << line;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

TEST(InputScript, KeyNamesAndNumbers) {
    // One character maps to its upper-case character code, so "a" and "7" give character codes.
    // Longer digit strings are codes up to 255, and "256" or an empty name give -1.
    EXPECT_EQ(KeyCodeFromName("a"), 'A');
    EXPECT_EQ(KeyCodeFromName("7"), '7');
    EXPECT_EQ(KeyCodeFromName("17"), 17);
    EXPECT_EQ(KeyCodeFromName("Ctrl"), 17);
    EXPECT_EQ(KeyCodeFromName("256"), -1);
    EXPECT_EQ(KeyCodeFromName(""), -1);
}

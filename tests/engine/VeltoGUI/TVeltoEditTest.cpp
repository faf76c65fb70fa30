/*
 * Drives a TVeltoEdit through the rig's headless input and checks its Text and CursorPos. Typed
 * characters and key-downs are posted to the application and reach the edit only while it holds
 * the focus. The fixture places the edit at (100, 100) and focuses it by writing Mouse.FocusID
 * directly, so keystrokes reach it from the first line of each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "GUITestRig.hpp"
#include "engine/Core/VirtualKeys.hpp"

namespace {

class VeltoEdit : public ::testing::Test {
protected:
    VeltoEdit() : edit(rig.AddEdit(100, 100)) { rig.GUI->Mouse.FocusID = edit.ID; }

    TGUITestRig rig;
    TVeltoEdit& edit;
};

}  // namespace

TEST_F(VeltoEdit, AClickGivesTheFocusAndKillFocusTakesItAway) {
    // FocusID 0 means no control has the focus, so the first typed A is dropped. The click at
    // (110, 110) lies inside the 100 x 20 edit.
    rig.GUI->Mouse.FocusID = 0;
    int clicks = 0;
    edit.OnClick = [&clicks](TVeltoGUIComponent&) { ++clicks; };
    rig.Type("A");
    EXPECT_EQ(edit.Text, "");
    rig.Click(110, 110);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit.Focused());
    rig.Type("Ab");
    EXPECT_EQ(edit.Text, "Ab");
    edit.KillFocus();
    // KillFocus leaves FocusID at -1 rather than 0; either way typing no longer reaches the edit.
    EXPECT_EQ(rig.GUI->Mouse.FocusID, -1);
    rig.Type("c");
    EXPECT_EQ(edit.Text, "Ab");
    edit.SetFocus();
    // SetFocus is expected to raise OnClick just as the mouse click did, which makes the count 2.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(edit.Focused());
}

TEST_F(VeltoEdit, TypedCharactersGoInAtTheCaretUpToMaxLength) {
    edit.MaxLength = 10;
    rig.Type("ABCDEFGHIJK");
    // Eleven characters against a MaxLength of 10: the K is dropped and the caret stops at the
    // end.
    EXPECT_EQ(edit.Text, "ABCDEFGHIJ");
    EXPECT_EQ(edit.CursorPos, 10);
    rig.KeyDown(VK::Home);
    rig.KeyDown(VK::Delete);
    rig.Type("Z");
    // Home and Delete remove the A, leaving nine characters, so the Z fits under MaxLength at
    // position 0.
    EXPECT_EQ(edit.Text, "ZBCDEFGHIJ");
    EXPECT_EQ(edit.CursorPos, 1);
    // Enter is not typed.
    rig.Type("\r");
    EXPECT_EQ(edit.Text, "ZBCDEFGHIJ");
}

TEST_F(VeltoEdit, TheCaretStaysInsideTheText) {
    rig.Type("abc");
    struct Step {
        int key;
        int expected;
    };
    const Step steps[] = {{VK::Right, 3}, {VK::Home, 0}, {VK::Left, 0}, {VK::Right, 1},
                          {VK::End, 3},   {VK::Left, 2}, {VK::Home, 0}};
    for (const Step& s : steps) {
        rig.KeyDown(s.key);
        EXPECT_EQ(edit.CursorPos, s.expected) << "after key " << s.key;
    }
    // Backspace at the start removes nothing.
    rig.Type("\b");
    EXPECT_EQ(edit.Text, "abc");
    EXPECT_EQ(edit.CursorPos, 0);
    rig.KeyDown(VK::End);
    rig.KeyDown(VK::Delete);  // nothing after the caret
    EXPECT_EQ(edit.Text, "abc");
    rig.KeyDown(VK::Left);
    rig.Type("\b");
    EXPECT_EQ(edit.Text, "ac");
    EXPECT_EQ(edit.CursorPos, 1);
    rig.KeyDown(VK::Delete);
    EXPECT_EQ(edit.Text, "a");
}

TEST_F(VeltoEdit, ACaretPastTheEndAppendsAndItsBackspaceRemovesNothing) {
    // The menus keep the caret one past the end and cut the text themselves on Backspace.
    edit.Text = "abc";
    // Position 4 is one past the end of "abc". Backspace there only pulls the caret back to 3,
    // while a typed d appends and moves the caret to 5, one past the new end.
    edit.CursorPos = 4;
    rig.Type("\b");
    EXPECT_EQ(edit.Text, "abc");
    EXPECT_EQ(edit.CursorPos, 3);
    edit.CursorPos = 4;
    rig.Type("d");
    EXPECT_EQ(edit.Text, "abcd");
    EXPECT_EQ(edit.CursorPos, 5);
}

TEST_F(VeltoEdit, CharModesTurnAndFilterAndTheFontMustHoldTheCharacter) {
    struct Case {
        uint8_t mode;
        std::string typed;
        std::string expected;
    };
    // The font holds A-Z, a-z, 0-9, space, Ä (196), ä (228) and Ñ (209), but not ñ, '#' or '~'.
    const Case cases[] = {
        {TVeltoEdit::cmAny, "aZ9 #~\xC4", "aZ9 \xC4"},
        {TVeltoEdit::cmUpperOnly, "aZ9 \xC4\xE4\xD1", "Z\xC4\xD1"},
        {TVeltoEdit::cmLowerOnly, "aZ9 \xC4\xE4\xF1", "a\xE4"},
        {TVeltoEdit::cmDigitsOnly, "aZ9 0#", "90"},
        {TVeltoEdit::cmToUpper, "az9\xE4\xF1#", "AZ9\xC4\xD1"},
        {TVeltoEdit::cmToLower, "AZ9\xC4\xD1", "az9\xE4"},
    };
    // The text is cleared between cases, so each expectation shows only what that mode kept. A
    // character survives only if the mode accepts or converts it and the font has the result. For
    // example, ñ under cmToUpper becomes Ñ and is kept, while Ñ under cmToLower becomes ñ and is
    // dropped.
    for (const Case& c : cases) {
        edit.Text.clear();
        edit.CursorPos = 0;
        edit.CharMode = c.mode;
        rig.Type(c.typed);
        EXPECT_EQ(edit.Text, c.expected) << "CharMode " << int(c.mode);
    }
    // Characters beyond Latin-1 are never in the font.
    rig.App.PostChar(0x263A);
    rig.Step();
    EXPECT_EQ(edit.Text, "az9\xE4");
}

TEST_F(VeltoEdit, AReadOnlyEditRaisesOnKeyButKeepsItsText) {
    int keys = 0;
    edit.OnKey = [&keys](TVeltoGUIComponent&, int&, const TShiftState&) { ++keys; };
    edit.Text = "abc";
    edit.CursorPos = 3;
    edit.ReadOnly = true;
    rig.Type("d\b");
    rig.KeyDown(VK::Home);
    // Typing d and Backspace and pressing Home give three OnKey calls, while Text and CursorPos
    // stay as set.
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(edit.Text, "abc");
    EXPECT_EQ(edit.CursorPos, 3);
}

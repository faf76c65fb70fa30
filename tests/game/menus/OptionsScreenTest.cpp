/*
 * Drives the options screen through the shared menu fixture. Each test starts on the main menu,
 * settles it and clicks into Options, then checks the switches, the free-text edit, Apply, Cancel
 * and Escape against the game globals and the config file on disk. The accessors give the form's
 * numbered buttons their roles on this screen. File re-reads the saved config on every call, so a
 * test always sees what was last written. Tests that go back to the menu call Settle before Open
 * again, in the same order SetUp uses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MenuFixture.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/shell/SettingsFile.hpp"

namespace {

class OptionsScreen : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Settle();
        Open();
    }
    // Button2 of the form leads from the main menu to Options. A fatal ASSERT inside this void
    // helper returns only from the helper, so the calling test carries on after a failed entry.
    void Open() {
        Click(Form().Button2);
        ASSERT_EQ(Game.GameState, TGameState::Options);
        Settle();
    }
    // On this screen Button1 is Apply, Button5 is Cancel and Buttons 2 to 4 are the three
    // switches; the same Button2 opened the screen from the menu.
    TVeltoButton& Apply() { return *Form().Button1; }
    TVeltoButton& Cancel() { return *Form().Button5; }
    TVeltoButton& ScreenMode() { return *Form().Button2; }
    TVeltoButton& Music() { return *Form().Button3; }
    TVeltoButton& Sound() { return *Form().Button4; }
    TVeltoEdit& Edit() { return *Form().EditBox; }
    // The whole file is read again and split by ParseConfigText. The tests index its lines as 0
    // screen mode, 1 music, 2 sound and 3 free text.
    TConfigLines File() {
        std::ifstream in(m_folder.Path() / ConfigFileName);
        std::stringstream text;
        text << in.rdbuf();
        return ParseConfigText(text.str());
    }
};

}  // namespace

// StateFrame(0) is the frame a switch shows: 1 for windowed or off, 0 for full screen or on. A
// click flips both the global and the frame.
TEST_F(OptionsScreen, SwitchesShowTheirValuesAndTheEditShowsTheFreeText) {
    EXPECT_EQ(Apply().Y, 508);
    EXPECT_EQ(Cancel().Y, 508);
    EXPECT_EQ(ScreenMode().StateFrame(0), 1);  // windowed
    EXPECT_EQ(Music().StateFrame(0), 0);       // on
    EXPECT_EQ(Sound().StateFrame(0), 0);
    // The switches have one look only.
    EXPECT_EQ(Music().StateImage(1), nullptr);
    EXPECT_EQ(Edit().MaxLength, 12);
    EXPECT_EQ(Edit().TextColor, 0xFFFFFFFFu);
    Click(&Music());
    EXPECT_FALSE(Game.MusicOn);
    EXPECT_EQ(Music().StateFrame(0), 1);
    Click(&ScreenMode());
    EXPECT_TRUE(Game.FullScreen);
    EXPECT_EQ(ScreenMode().StateFrame(0), 0);
}

// Apply returns to the main menu and writes the file. From then on, the new values are the ones
// Cancel restores.
TEST_F(OptionsScreen, ApplyKeepsTheChangesAndWritesThem) {
    Click(&Music());
    Click(&Sound());
    Click(&Apply());
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    EXPECT_FALSE(Game.MusicOn);
    EXPECT_FALSE(Game.SoundOn);
    const TConfigLines lines = File();
    EXPECT_EQ(lines[1], "false");
    EXPECT_EQ(lines[2], "false");
    // Applied: opening and cancelling now keeps them.
    Settle();
    Open();
    Click(&Cancel());
    EXPECT_FALSE(Game.MusicOn);
    EXPECT_FALSE(Game.SoundOn);
}

// Both ways out run through the same steps. Each pass changes everything, leaves, and checks that
// the defaults are back. It then goes through the exit question and reopens Options for the next
// pass.
TEST_F(OptionsScreen, CancelAndEscapePutEverythingBack) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancel");
        Click(&Music());
        Click(&Sound());
        Click(&ScreenMode());
        // The edit takes characters only after a click has given it focus; Step delivers the
        // posted character.
        Click(&Edit());
        App().PostChar('Z');
        Step();
        if (byEscape)
            Press(VK::Escape);
        else
            Click(&Cancel());
        EXPECT_EQ(Game.GameState, TGameState::MainMenu);
        EXPECT_TRUE(Game.MusicOn);
        EXPECT_TRUE(Game.SoundOn);
        EXPECT_FALSE(Game.FullScreen);
        EXPECT_FALSE(Game.FullScreenApplied);
        EXPECT_EQ(Game.PlayerInfo, "");
        EXPECT_FALSE(Form().VeltoScreen1->FullScreen());
        // The file was written on the way out, before the options were put back; the exit button
        // writes them as they are now.
        EXPECT_EQ(File()[1], "false");
        Settle();
        Click(Form().Button6);
        EXPECT_NE(File()[1], "false");
        // Escape answers the exit question with no and returns to the menu, where Settle and Open
        // start the next pass.
        Press(VK::Escape);
        Settle();
        Open();
    }
}

TEST_F(OptionsScreen, ApplyWithANewScreenModeSwitchesTheScreenOnce) {
    Click(&ScreenMode());
    Click(&ScreenMode());
    Click(&Apply());
    EXPECT_FALSE(Form().VeltoScreen1->FullScreen());
    Settle();
    Open();
    Click(&ScreenMode());
    Click(&Apply());
    EXPECT_TRUE(Form().VeltoScreen1->FullScreen());
    EXPECT_TRUE(Game.FullScreenApplied);
    EXPECT_NE(File()[0], "false");
}

TEST_F(OptionsScreen, TheFreeTextTakesTwelveCharactersAndBackspaceCutsTheLast) {
    // Leaving and re-entering the state makes the edit show the PlayerInfo set in between, with
    // its '%' padding removed: "ab%%%" shows as "ab".
    Form().LeaveState(TGameState::Options);
    Game.PlayerInfo = "ab%%%";
    Form().EnterState(TGameState::Options);
    EXPECT_EQ(Edit().Text, "ab");
    // Typing needs the focus, which only a click gives.
    App().PostChar('x');
    Step();
    EXPECT_EQ(Edit().Text, "ab");
    Click(&Edit());
    // "ab" plus twelve typed characters makes 14, so only c through l fit within the MaxLength of
    // 12.
    for (char c : std::string("cdefghijklmn"))
        App().PostChar(static_cast<unsigned char>(c));
    Step();
    EXPECT_EQ(Edit().Text, "abcdefghijkl");  // the 13th is refused
    // The caret stands past the end, and Backspace is the screen's: it removes the last character.
    EXPECT_EQ(Edit().CursorPos, 13);
    Press(VK::Back);
    EXPECT_EQ(Edit().Text, "abcdefghijk");
    Click(&Apply());
    // Saving pads the text in place, as the file holds it.
    EXPECT_EQ(Game.PlayerInfo, "abcdefghijk%%%%");
    EXPECT_EQ(File()[3], "abcdefghijk%%%%");
}

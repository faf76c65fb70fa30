/*
 * Tests the main menu, which the fixture enters directly without waiting for the logo. It checks
 * the six buttons' names, start positions, slide-in timing and where each one leads, and what
 * Start and Exit do. Buttons are addressed through pointers to TForm1 members, so one table of
 * cases drives each test.
 */
#include <gtest/gtest.h>

#include "MenuFixture.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"

namespace {

using MainMenu = MenuFixture;

}  // namespace

TEST_F(MainMenu, SixButtonsNamedInOrderWaitOffScreenFourHundredPixelsRightOfTheirPlace) {
    TVeltoButton* buttons[6] = {Form().Button1, Form().Button2, Form().Button3,
                                Form().Button4, Form().Button5, Form().Button6};
    ASSERT_NE(Form().GUIList, nullptr);
    EXPECT_EQ(Form().GUIList->Name, "GUI2");
    // The menu's button list is expected to be the last list the GUI holds.
    EXPECT_EQ(Form().VeltoGUI1->Lists().back().get(), Form().GUIList);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->Name, std::to_string(i));
        EXPECT_EQ(buttons[i]->Caption, "");
        EXPECT_EQ(buttons[i]->TextColor, 0xFF000000u);
        EXPECT_EQ(buttons[i]->Width, 200);  // the tile of the button pictures
        // With a width of 200, each starts at X 900, which is 400 right of the resting X of 500
        // checked in the next test.
        EXPECT_EQ(buttons[i]->X, 1100 - buttons[i]->Width);
        // Rows are 60 apart: Button1 at 185, Button6 at 185 + 300 = 485.
        EXPECT_EQ(buttons[i]->Y, 185 + 60 * i);
    }
    EXPECT_EQ(Game.Stage, 1);
    EXPECT_EQ(Game.Lives, 3);
    EXPECT_EQ(Game.Score, 0);
}

TEST_F(MainMenu, EachButtonSlidesInOnItsOwnFramesAndStopsExactlyInPlace) {
    // The frame counter is 0 in the first frame, so a button whose slide starts at count c first moves
    // in frame c + 1. Button1 moves 15 a frame: the 27th move reaches 495 and the 28th sets 500.
    // Button5 moves 30 a frame and needs 15 moves; the others 25, which divides the 400 pixels.
    struct TCase {
        TVeltoButton* TForm1::*Button;
        int FirstFrame, Moves, LastStepFrom;
    };
    const TCase cases[] = {
        {&TForm1::Button1, 2, 28, 495},  {&TForm1::Button2, 12, 16, 525}, {&TForm1::Button3, 22, 16, 525},
        {&TForm1::Button4, 32, 16, 525}, {&TForm1::Button5, 42, 15, 480}, {&TForm1::Button6, 52, 16, 525},
    };
    struct TSeen {
        int Moves = 0, FirstMove = 0, LastMove = 0, LastStepFrom = 0;
    };
    TSeen seen[6];
    // 400 frames is far past the last expected move (Button6, 52 + 16 - 1 = 67). A move is any
    // frame in which X changed across one Step.
    for (int frame = 1; frame <= 400; ++frame) {
        int before[6];
        for (int i = 0; i < 6; ++i)
            before[i] = (Form().*cases[i].Button)->X;
        Step();
        for (int i = 0; i < 6; ++i) {
            const int now = (Form().*cases[i].Button)->X;
            if (now == before[i])
                continue;
            TSeen& s = seen[i];
            s.Moves += 1;
            if (s.FirstMove == 0)
                s.FirstMove = frame;
            s.LastMove = frame;
            s.LastStepFrom = before[i];
        }
    }
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("Button" + std::to_string(i + 1));
        EXPECT_EQ(seen[i].FirstMove, cases[i].FirstFrame);
        EXPECT_EQ(seen[i].Moves, cases[i].Moves);
        // Moves must come on consecutive frames, for example Button2's last at 12 + 16 - 1 = 27.
        EXPECT_EQ(seen[i].LastMove, cases[i].FirstFrame + cases[i].Moves - 1);
        // Button5 goes from 900 down in steps of 30 and is at 480 after 14 moves, so the 15th
        // lands on 500. Button2 is at 900 - 15 * 25 = 525 before its 16th move.
        EXPECT_EQ(seen[i].LastStepFrom, cases[i].LastStepFrom);
        EXPECT_EQ((Form().*cases[i].Button)->X, 500);
    }
}

TEST_F(MainMenu, ButtonsLeadToTheirScreensAndEscapeAsksBeforeEnding) {
    struct TCase {
        TVeltoButton* TForm1::*Button;
        TGameState Goes;
    };
    const TCase cases[] = {
        {&TForm1::Button2, TGameState::Options},    {&TForm1::Button3, TGameState::HighScores},
        {&TForm1::Button4, TGameState::Help},       {&TForm1::Button5, TGameState::MainMenu},
        {&TForm1::Button6, TGameState::ExitDialog},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Goes));
        // Each case clicks from a fresh MainMenu entry 60 frames in, when Button6 (first move at
        // frame 52) has not reached 500.
        Form().LeaveState(Game.GameState);
        Form().EnterState(TGameState::MainMenu);
        // Button6 is still sliding in: buttons take clicks wherever they are.
        Step(60);
        Click(Form().*c.Button);
        EXPECT_EQ(Game.GameState, c.Goes);
    }
    Form().LeaveState(Game.GameState);
    Form().EnterState(TGameState::MainMenu);
    Press(VK::Escape);
    EXPECT_EQ(Game.GameState, TGameState::ExitDialog);
    // Escape is expected to go straight to ExitDialog and leave no Escape flag set.
    EXPECT_FALSE(Game.KeyPressed[VK::Escape]);
}

TEST_F(MainMenu, TheStartButtonStartsAGame) {
    Settle();
    Click(Form().Button1);
    // Either StageIntro or Play is accepted. The menu's GUI list must be gone, with no list left
    // in the GUI.
    EXPECT_TRUE(Game.GameState == TGameState::StageIntro || Game.GameState == TGameState::Play);
    ASSERT_NE(Game.Player, nullptr);
    EXPECT_EQ(Game.Lives, 3);
    EXPECT_EQ(Form().GUIList, nullptr);
    EXPECT_TRUE(Form().VeltoGUI1->Lists().empty());
}

TEST_F(MainMenu, TheExitButtonWritesTheSettingsFile) {
    ASSERT_FALSE(std::filesystem::exists(m_folder.Path() / "Config.cfg"));
    Settle();
    // Button6, which opens ExitDialog, is enough for Config.cfg to appear in the private folder
    // that had none before.
    Click(Form().Button6);
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "Config.cfg"));
}

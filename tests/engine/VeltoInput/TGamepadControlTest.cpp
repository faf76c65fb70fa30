#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestRig.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "platform/WindowEventLog.hpp"

namespace {

using Log = std::vector<std::string>;

// The input component with a GUI beside it and the form's window handlers logging what reaches
// the form. Every Tick is one look of the pad, 10 ms after the last.
class GamepadControl : public ::testing::Test {
protected:
    GamepadControl() {
        rig.App.MainWindow().SetEvents(LoggingWindowEvents(log));
        gui.SetVeltoBitmapFont(&font);
        font.SetCharacters("");
        gui.Hook();
        rig.Devices.Gamepad.Connected = true;
    }
    ~GamepadControl() override { rig.Input.reset(); }

    TGamepadState& Pad() { return rig.Devices.Gamepad; }
    // The pad's timer runs the looks.
    void Tick(int looks = 1) {
        for (int i = 0; i < looks; ++i)
            rig.Step(0.010);
    }

    TInputTestRig rig;
    TVeltoBitmapFont font{&rig.Form};
    TVeltoGUI gui{&rig.Form};
    Log log;
};

}  // namespace

TEST_F(GamepadControl, InPlayThePadHoldsTheArrowsFireAndEscape) {
    ASSERT_TRUE(rig.Input->Gamepad().Running());
    Pad().Right = true;
    Tick();
    Pad().Right = false;
    Pad().A = true;
    Tick();
    Pad().B = true;  // fire is already held
    Tick();
    Pad().A = Pad().B = false;
    Pad().Start = true;
    Tick();
    Pad().Start = false;
    Tick();
    // The typed Escape that follows its key-down goes to the GUI, which takes every character.
    EXPECT_EQ(log, (Log{"down 39", "up 39", "down 17", "up 17", "down 27", "up 27"}));
    EXPECT_EQ(rig.Input->Gamepad().Mode(), TGamepadControl::TMode::Play);
}

TEST_F(GamepadControl, TheStickHoldsADirectionPastHalfwayAndLetsGoBelowAThird) {
    const struct {
        int y;
        Log adds;
    } steps[] = {
        {-12000, {}},           // not yet
        {-20000, {"down 38"}},  // past half
        {-12000, {}},           // still held above a third
        {-5000, {"up 38"}},    {30000, {"down 40"}}, {0, {"up 40"}},
    };
    Log expected;
    for (const auto& s : steps) {
        Pad().LeftY = s.y;
        Tick();
        expected.insert(expected.end(), s.adds.begin(), s.adds.end());
        EXPECT_EQ(log, expected) << "y " << s.y;
    }
}

TEST_F(GamepadControl, WithoutAPadNothingHappensAndUnpluggingLetsGo) {
    Pad().Connected = false;
    Pad().Right = true;
    Tick(3);
    EXPECT_TRUE(log.empty());
    Pad().Connected = true;
    Tick();
    Pad() = TGamepadState{};  // pulled out with the button held
    Tick();
    EXPECT_EQ(log, (Log{"down 39", "up 39"}));
}

TEST_F(GamepadControl, OnAScreenWithButtonsThePadPointsAndClicks) {
    TVeltoGUIList& list = gui.CreateList();
    TVeltoButton& button = list.Add<TVeltoButton>();
    button.X = 100;
    button.Y = 100;
    int clicks = 0;
    button.OnClick = [&clicks](TVeltoGUIComponent&) { ++clicks; };
    rig.App.Window().MoveCursor(90, 105);
    Pad().Right = true;
    Tick(5);  // 360 pixels a second: 3.6 a look
    Pad().Right = false;
    int x = 0, y = 0;
    rig.App.MainWindow().CursorPos(x, y);
    EXPECT_EQ(rig.Input->Gamepad().Mode(), TGamepadControl::TMode::Pointer);
    EXPECT_EQ(x, 108);
    EXPECT_EQ(y, 105);
    EXPECT_EQ(gui.Mouse.HoverID, button.ID);
    Pad().A = true;
    Tick();
    Pad().A = false;
    Tick();
    EXPECT_EQ(clicks, 1);
    // B backs out like Escape.
    log.clear();
    Pad().B = true;
    Tick();
    Pad().B = false;
    Tick();
    EXPECT_EQ(log, (Log{"down 27", "up 27"}));

    // The mouse moved the pointer meanwhile: the pad goes on from there; the stick pushed fully
    // moves it faster than the d-pad.
    rig.App.Window().MoveCursor(400, 300);
    Pad().LeftX = 32767;
    Tick(2);
    rig.App.MainWindow().CursorPos(x, y);
    EXPECT_EQ(x, 400 + 14);
    Pad().LeftX = 3000;  // inside the stick's dead zone
    Tick(2);
    rig.App.MainWindow().CursorPos(x, y);
    EXPECT_EQ(x, 414);
}

TEST_F(GamepadControl, AModeChangeLetsGoOfWhatThePadHeld) {
    Pad().Left = true;
    Tick();
    TVeltoGUIList& list = gui.CreateList();
    list.Add<TVeltoButton>();
    Tick();
    EXPECT_EQ(log, (Log{"down 37", "up 37"}));
    EXPECT_EQ(rig.Input->Gamepad().Mode(), TGamepadControl::TMode::Pointer);
}

TEST_F(GamepadControl, WithOnlyAFocusedEditThePadTypes) {
    TVeltoGUIList& list = gui.CreateList();
    TVeltoEdit& edit = list.Add<TVeltoEdit>();
    list.Add<TVeltoButton>().Visible = false;  // the hidden yes and no of the name entry
    gui.Mouse.FocusID = edit.ID;
    const auto press = [this](bool TGamepadState::*button) {
        Pad().*button = true;
        Tick();
        Pad().*button = false;
        Tick();
    };
    press(&TGamepadState::Up);  // an empty text gets its first letter
    EXPECT_EQ(rig.Input->Gamepad().Mode(), TGamepadControl::TMode::Typing);
    EXPECT_EQ(edit.Text, "A");
    press(&TGamepadState::Up);
    press(&TGamepadState::Up);
    EXPECT_EQ(edit.Text, "C");
    press(&TGamepadState::Down);
    press(&TGamepadState::Down);
    press(&TGamepadState::Down);  // round to the end of the alphabet
    EXPECT_EQ(edit.Text, ".");
    press(&TGamepadState::Right);
    EXPECT_EQ(edit.Text, ".A");
    log.clear();
    press(&TGamepadState::Left);
    EXPECT_EQ(edit.Text, ".");
    EXPECT_EQ(log, (Log{"down 8", "up 8"}));  // the edit box took the typed Backspace itself
    log.clear();
    press(&TGamepadState::A);
    EXPECT_EQ(log, (Log{"down 13", "up 13"}));

    // A held direction repeats after 400 ms, then every 120 ms.
    edit.Text = "A";
    Pad().Up = true;
    Tick(41);  // at the first look and 400 ms later
    EXPECT_EQ(edit.Text, "C");
    Tick(12);  // 120 ms on
    EXPECT_EQ(edit.Text, "D");
    Pad().Up = false;
    Tick();

    // What the edit box refuses is skipped.
    edit.CharMode = TVeltoEdit::cmDigitsOnly;
    edit.Text = "9";
    press(&TGamepadState::Up);
    EXPECT_EQ(edit.Text, "0");
}

#include <gtest/gtest.h>

#include <filesystem>

#include "THeadlessRun.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoInput/TVeltoInput.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"

namespace {

// Runs the game from a private folder holding the build's game files.
class FormComponents : public ::testing::Test {
protected:
    void SetUp() override { run.Start(); }

    TestGameFolder m_folder;
    THeadlessRun run{THeadlessOptions{}};
};

}  // namespace

TEST_F(FormComponents, TheGUIIsAttachedToTheWindowBeforeTheForm) {
    TVeltoGUI& gui = *run.Form().VeltoGUI1;
    EXPECT_TRUE(gui.Hooked());
    EXPECT_EQ(gui.WindowHandle(), &run.App().MainWindow());
    EXPECT_FLOAT_EQ(gui.MouseScaleX(), 1.0f);
    // The window's mouse moves reach the GUI in screen pixels.
    run.App().PostMouseMove(400, 300);
    run.StepFrame();
    EXPECT_EQ(gui.Mouse.MouseX, 400);
    EXPECT_EQ(gui.Mouse.HoverID, 0);
}

TEST_F(FormComponents, TheInputComponentHasTheFormsSettings) {
    TVeltoInput& input = *run.Form().VeltoInput1;
    EXPECT_TRUE(input.Keyboard().Enabled());
    EXPECT_TRUE(input.Keyboard().ForegroundOnly());
    EXPECT_FALSE(input.Keyboard().Exclusive());
    EXPECT_EQ(input.Keyboard().Assigns, TKeyboard::DefaultAssigns());
    EXPECT_TRUE(input.Mouse().Enabled());
    EXPECT_FALSE(input.Mouse().Exclusive());
    TJoystick& joystick = input.Joystick();
    EXPECT_FALSE(joystick.Enabled());
    EXPECT_TRUE(joystick.ForegroundOnly());
    EXPECT_TRUE(joystick.Autocenter());
    for (int offset : {JoystickOffset::X, JoystickOffset::Y, JoystickOffset::Z}) {
        EXPECT_EQ(joystick.Range(offset), 1000);
        EXPECT_EQ(joystick.DeadZone(offset), 20);
    }
    // The headless run has no input devices: the component stays uninitialised and polls empty.
    EXPECT_FALSE(input.Initialized());
}

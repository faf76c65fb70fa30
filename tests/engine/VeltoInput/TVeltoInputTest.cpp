/*
 * Drives the input component through the rig's headless devices. A test sets keys, mouse movement
 * or controllers on rig.Devices, calls Poll, and checks each device's States, the set held in that
 * poll, and Pressed, the set that turned on in it. Set turns a list of state indices into the
 * bitset these are compared with. Other tests cover axis settings, enabling and remaking devices,
 * focus and device-change messages delivered through rig.Step, the key table's byte form, and the
 * errors when no form or input system exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "InputTestRig.hpp"
#include "engine/Core/ScanCodes.hpp"

namespace {

// Each listed index sets one bit, and a repeated index sets the same bit again.
InputStates Set(std::initializer_list<int> states) {
    InputStates set;
    for (int s : states)
        set.set(static_cast<size_t>(s));
    return set;
}

class VeltoInput : public ::testing::Test {
protected:
    TInputTestRig rig;
    // Bound after rig, since members initialise in declaration order and rig.Input must exist
    // first.
    TKeyboard& keyboard = rig.Input->Keyboard();
};

}  // namespace

TEST_F(VeltoInput, AHeldKeyIsActiveInEveryPollAndPressedOnlyInTheFirst) {
    ASSERT_TRUE(keyboard.Initialized());
    rig.Devices.SetKey(DIK::Up, true);
    for (int poll = 0; poll < 3; ++poll) {
        rig.Input->Poll();
        EXPECT_EQ(keyboard.States, Set({InputState::Up})) << poll;
        // Pressed holds a state only in the poll where it turns on.
        EXPECT_EQ(keyboard.Pressed, poll == 0 ? Set({InputState::Up}) : InputStates{}) << poll;
    }
    // Let go and press again: pressed anew.
    rig.Devices.SetKey(DIK::Up, false);
    rig.Input->Poll();
    EXPECT_TRUE(keyboard.States.none());
    rig.Devices.SetKey(DIK::Up, true);
    rig.Input->Poll();
    EXPECT_EQ(keyboard.Pressed, Set({InputState::Up}));
}

TEST_F(VeltoInput, TheDefaultTableAndAKeyAssignedTwice) {
    const struct {
        int key;
        int state;
    } defaults[] = {{DIK::Up, 0},       {DIK::Down, 1},   {DIK::Left, 2},    {DIK::Right, 3}, {DIK::Space, 4},
                    {DIK::LControl, 5}, {DIK::Return, 6}, {DIK::Escape, 30}, {DIK::LMenu, 31}};
    for (const auto& d : defaults) {
        // Keys is cleared before each key, so only that key is down in its poll.
        rig.Devices.Keys.fill(0);
        rig.Devices.SetKey(d.key, true);
        rig.Input->Poll();
        EXPECT_EQ(keyboard.States, Set({d.state})) << "key " << d.key;
    }
    // Nothing held: the 23 unassigned states (code 0) stay off.
    rig.Devices.Keys.fill(0);
    rig.Input->Poll();
    EXPECT_TRUE(keyboard.States.none());

    // Space now lights Button(10) as well as its default state 4, which is Button(1); both turn on
    // in the same poll, so Pressed equals States.
    keyboard.Assigns[InputState::Button(10)] = DIK::Space;
    keyboard.Assigns[InputState::Button(11)] = 999;  // no such key: never down
    rig.Devices.SetKey(DIK::Space, true);
    rig.Input->Poll();
    EXPECT_EQ(keyboard.States, Set({InputState::Button(1), InputState::Button(10)}));
    EXPECT_EQ(keyboard.Pressed, keyboard.States);
}

TEST_F(VeltoInput, ALostKeyboardIsAcquiredAgainAndPollsEmptyOnce) {
    rig.Devices.SetKey(DIK::Left, true);
    rig.Input->Poll();
    const int acquires = rig.Devices.KeyboardAcquires;
    // When the device reports the keyboard lost, Poll acquires it once more and reports no states
    // and nothing pressed for that poll.
    rig.Devices.LoseKeyboard = true;
    rig.Input->Poll();
    EXPECT_TRUE(keyboard.States.none());
    EXPECT_TRUE(keyboard.Pressed.none());
    EXPECT_EQ(rig.Devices.KeyboardAcquires, acquires + 1);
    // Still held: not pressed again.
    rig.Input->Poll();
    // Left was held before the loss, so it comes back held but not pressed.
    EXPECT_EQ(keyboard.States, Set({InputState::Left}));
    EXPECT_TRUE(keyboard.Pressed.none());
}

TEST_F(VeltoInput, TheMouseReportsItsMovementAndButtons) {
    TMouse& mouse = rig.Input->Mouse();
    rig.Devices.Mouse.X = 7;
    rig.Devices.Mouse.Y = -2;
    rig.Devices.Mouse.Buttons[1] = 0x80;
    rig.Input->Poll();
    // Movement becomes directions by sign: X = 7 gives Right, Y = -2 gives Up; the byte 0x80 in
    // Buttons[1] gives Button(2).
    EXPECT_EQ(mouse.States, Set({InputState::Right, InputState::Up, InputState::Button(2)}));
    EXPECT_EQ(mouse.Raw.X, 7);
    // Standing still with the button held.
    rig.Input->Poll();
    EXPECT_EQ(mouse.States, Set({InputState::Button(2)}));
    EXPECT_TRUE(mouse.Pressed.none());
    rig.Devices.Mouse.X = -1;
    rig.Devices.Mouse.Y = 3;
    rig.Input->Poll();
    // Reversed movement presses the opposite directions: X = -1 gives Left, Y = 3 gives Down.
    EXPECT_EQ(mouse.Pressed, Set({InputState::Left, InputState::Down}));
}

TEST_F(VeltoInput, AxisSettingsAreClampedStoredAndSentToTheDevice) {
    TJoystick& joystick = rig.Input->Joystick();
    EXPECT_EQ(joystick.RangeX(), 1000);
    EXPECT_EQ(joystick.DeadZoneZ(), 20);
    joystick.SetDeadZoneX(150);
    // Dead zones clamp to 0..100 and ranges to no less than 0.
    EXPECT_EQ(joystick.DeadZoneX(), 100);
    joystick.SetDeadZoneY(-4);
    EXPECT_EQ(joystick.DeadZoneY(), 0);
    joystick.SetRangeY(-5);
    EXPECT_EQ(joystick.RangeY(), 0);
    joystick.SetRange(80, 7);
    // After SetRange(80, 7), Range reads 0 at 80 and at -1, and DeadZone(79) reads 20, the same
    // default as on Z.
    EXPECT_EQ(joystick.Range(80), 0);
    EXPECT_EQ(joystick.Range(-1), 0);
    EXPECT_EQ(joystick.DeadZone(79), 20);

    // With a device the settings go to it: ranges -v .. +v, dead zones in hundredths of a percent.
    rig.Devices.Controllers.resize(1);
    joystick.SetEnabled(true);
    ASSERT_TRUE(joystick.Initialized());
    const THeadlessInput::TController& pad = rig.Devices.Controllers[0];
    // Ranges go out as -v..+v and dead zones times 100: range 1000 becomes -1000..1000, Y's 0
    // becomes 0..0, and dead zone 100 becomes 10000.
    EXPECT_EQ(pad.Ranges.at(JoystickOffset::X), (std::pair<int32_t, int32_t>{-1000, 1000}));
    EXPECT_EQ(pad.Ranges.at(JoystickOffset::Y), (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(pad.DeadZones.at(JoystickOffset::X), 10000);
    EXPECT_TRUE(pad.Autocenter);
    // Once initialised, later changes go straight to the device.
    joystick.SetRangeX(300);
    joystick.SetAutocenter(false);
    EXPECT_EQ(pad.Ranges.at(JoystickOffset::X), (std::pair<int32_t, int32_t>{-300, 300}));
    EXPECT_FALSE(pad.Autocenter);
}

TEST_F(VeltoInput, ControllersStayUninitialisedWhileTheFormsJoystickIsDisabled) {
    rig.Devices.Controllers.resize(2);
    rig.Devices.Controllers[0].State.Axes[0] = 500;
    rig.Devices.Controllers[1].State.Buttons[0] = 0x80;
    // With two controllers present but the joystick disabled, InitDevices makes one joystick per
    // controller and leaves both uninitialised, so their polls stay empty.
    rig.Input->InitDevices();
    ASSERT_EQ(rig.Input->Joysticks().size(), 2u);
    for (TJoystick* joystick : rig.Input->Joysticks()) {
        joystick->Poll();
        EXPECT_FALSE(joystick->Initialized());
        EXPECT_TRUE(joystick->States.none());
    }

    // Enabled, both come up; the second takes the first's settings.
    rig.Input->Joystick().SetDeadZoneX(40);
    rig.Input->Joystick().SetEnabled(true);
    rig.Input->InitDevices();
    ASSERT_EQ(rig.Input->Joysticks().size(), 2u);
    TJoystick& second = *rig.Input->Joysticks()[1];
    EXPECT_TRUE(second.Initialized());
    EXPECT_EQ(second.Index(), 1);
    EXPECT_EQ(second.DeadZoneX(), 40);
    EXPECT_EQ(rig.Devices.Controllers[1].DeadZones.at(JoystickOffset::X), 4000);
    rig.Input->Poll();
    // Axis 0 at 500 reads as Right; button 0 at 0x80 reads as Button(1).
    EXPECT_EQ(rig.Input->Joystick().States, Set({InputState::Right}));
    EXPECT_EQ(second.States, Set({InputState::Button(1)}));
}

TEST_F(VeltoInput, AttachingAControllerWhileRunningMakesItsJoystick) {
    rig.Input->Joystick().SetEnabled(true);
    EXPECT_FALSE(rig.Input->Joystick().Initialized());
    rig.Devices.Controllers.resize(2);
    // rig.Step delivers the devices-changed message, and the joystick list follows the controller
    // count both up and down.
    rig.App.PostDevicesChanged();
    rig.Step();
    EXPECT_EQ(rig.Input->Joysticks().size(), 2u);
    EXPECT_TRUE(rig.Input->Joystick().Initialized());
    rig.Devices.Controllers.resize(1);
    rig.App.PostDevicesChanged();
    rig.Step();
    EXPECT_EQ(rig.Input->Joysticks().size(), 1u);
}

TEST_F(VeltoInput, TheWindowGettingTheFocusBackAcquiresEveryDeviceAgain) {
    const int keyboardAcquires = rig.Devices.KeyboardAcquires;
    const int mouseAcquires = rig.Devices.MouseAcquires;
    // Losing the focus acquires nothing; getting it back acquires the keyboard and the mouse once
    // each.
    rig.App.PostActivate(false);
    rig.Step();
    EXPECT_EQ(rig.Devices.KeyboardAcquires, keyboardAcquires);
    rig.App.PostActivate(true);
    rig.Step();
    EXPECT_EQ(rig.Devices.KeyboardAcquires, keyboardAcquires + 1);
    EXPECT_EQ(rig.Devices.MouseAcquires, mouseAcquires + 1);
}

TEST_F(VeltoInput, EnablingAndDisablingMakesAndDropsTheDevice) {
    // Disabled, the keyboard has no device and its polls report nothing even with Up held.
    keyboard.SetEnabled(false);
    EXPECT_FALSE(keyboard.Initialized());
    rig.Devices.SetKey(DIK::Up, true);
    rig.Input->Poll();
    EXPECT_TRUE(keyboard.States.none());
    const int made = rig.Devices.KeyboardsCreated;
    keyboard.SetEnabled(true);
    EXPECT_TRUE(keyboard.Initialized());
    EXPECT_EQ(rig.Devices.KeyboardsCreated, made + 1);
    // A changed cooperative level makes the device again.
    keyboard.SetExclusive(true);
    EXPECT_EQ(rig.Devices.KeyboardsCreated, made + 2);
    EXPECT_TRUE(rig.Devices.LastKeyboardExclusive);
    EXPECT_TRUE(rig.Devices.LastKeyboardForeground);
    // A device that cannot be made leaves the keyboard uninitialised.
    rig.Devices.RefuseKeyboard = true;
    rig.Input->InitDevices();
    EXPECT_FALSE(keyboard.Initialized());
    rig.Input->Poll();
    EXPECT_TRUE(keyboard.States.none());
}

TEST_F(VeltoInput, EventsFireForDevicesWithStates) {
    std::string fired;
    rig.Input->OnKeyboard = [&fired](TVeltoInput&) { fired += "k"; };
    rig.Input->OnMouse = [&fired](TVeltoInput&) { fired += "m"; };
    rig.Input->OnJoystick = [&fired](TVeltoInput&) { fired += "j"; };
    // The first poll has no states and fires nothing. Escape gives 'k'. In the third poll Escape
    // is still held and Y = 1 adds movement, giving 'k' then 'm'. The disabled joystick never
    // fires.
    rig.Input->Poll();
    rig.Devices.SetKey(DIK::Escape, true);
    rig.Input->Poll();
    rig.Devices.Mouse.Y = 1;
    rig.Input->Poll();
    EXPECT_EQ(fired, "kkm");
}

TEST_F(VeltoInput, TheKeyTableStreamsAsAssignsAndReadsAssigns2) {
    // 32 entries of four little-endian bytes each, 128 bytes in all.
    const std::vector<uint8_t> stored = keyboard.WriteAssigns();
    ASSERT_EQ(stored.size(), 128u);
    EXPECT_EQ(stored[0], 200);  // up: DIK_UP, little-endian
    EXPECT_EQ(stored[1], 0);
    EXPECT_EQ(stored[30 * 4], 1);  // Escape

    std::vector<uint8_t> other(128, 0);
    // Entry 31's bytes 01 02 00 00 read as 0x0201, and a top byte of 0xFF in entry 5 makes it
    // -16777216.
    other[0] = 0x2C;
    other[4 * 31] = 0x01;
    other[4 * 31 + 1] = 0x02;  // 0x0201
    other[4 * 5 + 3] = 0xFF;   // -16777216
    EXPECT_TRUE(keyboard.ReadProperty("Assigns2", other));
    EXPECT_EQ(keyboard.Assigns[0], 0x2C);
    EXPECT_EQ(keyboard.Assigns[31], 0x0201);
    EXPECT_EQ(keyboard.Assigns[5], -16777216);
    EXPECT_EQ(keyboard.WriteAssigns(), other);

    // An unknown property name or a size other than 128 returns false and leaves the table as it
    // was. The 128 stored bytes under Assigns then restore the defaults they were written from.
    EXPECT_FALSE(keyboard.ReadProperty("Assigns3", stored));
    EXPECT_FALSE(keyboard.ReadProperty("Assigns", std::vector<uint8_t>(127)));
    EXPECT_EQ(keyboard.Assigns[0], 0x2C);
    EXPECT_TRUE(keyboard.ReadProperty("Assigns", stored));
    EXPECT_EQ(keyboard.Assigns, TKeyboard::DefaultAssigns());
}

TEST(VeltoInputForm, AComponentWithNoFormRaisesTheMessage) {
    auto make = [](TComponent* owner) {
        try {
            TVeltoInput input(owner);
            return std::string("made");
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
    };
    // No owner at all throws the same no-form error.
    EXPECT_EQ(make(nullptr), "VeltoInput: No Form present!");
    // A root without an application has no window: not a form either.
    TComponent bare(nullptr);
    TComponent child(&bare);
    EXPECT_EQ(make(&child), "VeltoInput: No Form present!");
}

// The host has no input system. InitDevices leaves the component uninitialised, polls stay empty
// and the gamepad never runs, yet one message hook is still installed on the window.
TEST(VeltoInputForm, WithoutAnInputSystemEveryDevicePollsEmpty) {
    TSteppedClock clock;
    THeadlessApplication app(clock);
    TComponent form(nullptr);
    THost host;
    host.App = &app;
    host.Clock = &clock;
    form.SetHost(host);
    TVeltoInput input(&form);
    input.InitDevices();
    EXPECT_FALSE(input.Initialized());
    input.Poll();
    EXPECT_FALSE(input.Keyboard().Initialized());
    EXPECT_TRUE(input.Keyboard().States.none());
    EXPECT_FALSE(input.Gamepad().Running());
    EXPECT_EQ(app.Window().MessageHookCount(), 1u);
}

/*
 * Tests TSdlInputSystem in three ways: ScaleAxis on its own, joysticks and gamepad snapshots
 * through a virtual pad that needs no hardware, and keyboard and mouse devices with no SDL window.
 * The pad fixture counts controllers before adding the pad, so the pad's index is that count, and
 * real controllers already attached do not disturb the tests.
 */
#include "platform/sdl/TSdlInputSystem.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/TSdlVirtualGamepad.hpp"

// The cases fit a dead zone counted in ten-thousandths of full deflection. Raw 16384 is half way,
// a dead zone of 2000 takes the first fifth, and (0.5 - 0.2) / 0.8 = 0.375 of 1000 gives 375. Raw
// 6000, under a fifth of 32767, gives 0. A centred raw value lands on the middle of the range, so
// 0 in 0..100 gives 50.
TEST(SdlInputSystem, AxesAreScaledIntoTheirRangeOutsideTheDeadZone) {
    const struct {
        int raw;
        int32_t min, max;
        int deadZone;
        int32_t expected;
    } cases[] = {
        {0, -1000, 1000, 2000, 0},
        {32767, -1000, 1000, 2000, 1000},
        {-32768, -1000, 1000, 2000, -1000},
        {6000, -1000, 1000, 2000, 0},
        {-6000, -1000, 1000, 2000, 0},
        {16384, -1000, 1000, 0, 500},
        {16384, -1000, 1000, 2000, 375},
        {0, 0, 100, 0, 50},
        {32767, 0, 0, 0, 0},
        {32767, -1000, 1000, 10000, 0},
        {-32768, -1000, 1000, -5, -1000},
        {0, -32768, 32767, 0, 0},
        {1, -32768, 32767, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSdlInputSystem::ScaleAxis(c.raw, c.min, c.max, c.deadZone), c.expected)
            << c.raw << " in " << c.min << ".." << c.max << " dead zone " << c.deadZone;
    }
}

namespace {

// The input system with one virtual pad attached (no hardware needed); skipped where SDL's
// game-controller subsystem cannot start.
class SdlInputSystemPad : public ::testing::Test {
protected:
    void SetUp() override {
        system = std::make_unique<TSdlInputSystem>();
        if (!system->ControllersReady())
            GTEST_SKIP() << "no game-controller subsystem here";
        before = system->GameControllerCount();
        pad = std::make_unique<TSdlVirtualGamepad>();
    }
    // The pad goes first, while the system that reads it still exists.
    void TearDown() override {
        pad.reset();
        system.reset();
    }

    std::unique_ptr<TSdlInputSystem> system;
    std::unique_ptr<TSdlVirtualGamepad> pad;
    int before = 0;
};

}  // namespace

TEST_F(SdlInputSystemPad, AVirtualPadIsAControllerWithRangesAndDeadZones) {
    ASSERT_EQ(system->GameControllerCount(), before + 1);
    // Axes and buttons are addressed by byte offset in the sample. Offsets 0 and 4 are accepted, 2
    // is refused as no axis offset and 40 as a button, and index before + 1 has no device.
    std::unique_ptr<IJoystickDevice> joystick = system->CreateJoystick(before);
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->Name(), "Zarnix virtual gamepad");
    EXPECT_EQ(joystick->AxesCount(), 6);
    EXPECT_GE(joystick->ButtonCount(), 15);
    EXPECT_TRUE(joystick->Acquire());
    EXPECT_TRUE(joystick->SetRange(0, -1000, 1000));
    EXPECT_TRUE(joystick->SetDeadZone(4, 2000));
    EXPECT_FALSE(joystick->SetRange(2, -1, 1));   // not an axis offset
    EXPECT_FALSE(joystick->SetRange(40, -1, 1));  // the buttons
    EXPECT_FALSE(joystick->SetAutocenter(true));
    EXPECT_EQ(system->CreateJoystick(before + 1), nullptr);

    // Full x deflection reaches the top of the range set on offset 0, 1000. A y of 5000 is under
    // the 2000 dead zone set on offset 4, so it reads 0. A pressed button reads 0x80.
    pad->SetLeftStick(32767, 5000);
    pad->SetButton(TSdlVirtualGamepad::TButton::A, true);
    ASSERT_EQ(joystick->Poll(), TInputResult::Ok);
    TJoystickSample state;
    ASSERT_EQ(joystick->GetState(state), TInputResult::Ok);
    EXPECT_EQ(state.Axes[0], 1000);
    EXPECT_EQ(state.Axes[1], 0);  // inside the dead zone
    EXPECT_EQ(state.Buttons[0], 0x80);
    EXPECT_EQ(state.Buttons[1], 0);

    pad.reset();
    // With the pad gone, polling its joystick fails.
    EXPECT_NE(joystick->Poll(), TInputResult::Ok);
}

TEST_F(SdlInputSystemPad, GamepadsAreReadInTheStandardLayoutAndComeAndGo) {
    pad->SetButton(TSdlVirtualGamepad::TButton::Start, true);
    pad->SetButton(TSdlVirtualGamepad::TButton::Left, true);
    pad->SetLeftStick(-20000, 300);
    TGamepadState state = system->ReadGamepads();
    EXPECT_TRUE(state.Connected);
    EXPECT_TRUE(state.Start);
    EXPECT_TRUE(state.Left);
    EXPECT_FALSE(state.A);
    EXPECT_FALSE(state.Right);
    // Gamepad axes come back raw, without range or dead zone.
    EXPECT_EQ(state.LeftX, -20000);
    EXPECT_EQ(state.LeftY, 300);
    pad->SetButton(TSdlVirtualGamepad::TButton::Start, false);
    EXPECT_FALSE(system->ReadGamepads().Start);
    pad.reset();
    // Only checked when no other controller was attached, since a real one would keep the snapshot
    // connected.
    if (before == 0) {
        EXPECT_FALSE(system->ReadGamepads().Connected);
    }
}

TEST(SdlInputSystem, KeyboardAndMouseWithoutAnSdlWindowAlwaysCountAsInFront) {
    TSdlInputSystem system;
    std::unique_ptr<IKeyboardDevice> keyboard = system.CreateKeyboard();
    ASSERT_NE(keyboard, nullptr);
    std::array<uint8_t, 256> keys{};
    // The keyboard refuses reads until acquired. The level is then set with no window, and the
    // keys are filled with 0x80 so the read is seen to overwrite them.
    EXPECT_EQ(keyboard->GetState(keys), TInputResult::Failed);  // not acquired yet
    EXPECT_TRUE(keyboard->SetCooperativeLevel(nullptr, false, true));
    EXPECT_TRUE(keyboard->Acquire());
    keys.fill(0x80);
    EXPECT_EQ(keyboard->GetState(keys), TInputResult::Ok);
    EXPECT_EQ(keys[0], 0);  // code 0 is no key
    std::unique_ptr<IMouseDevice> mouse = system.CreateMouse();
    EXPECT_TRUE(mouse->SetCooperativeLevel(nullptr, false, true));
    EXPECT_TRUE(mouse->Acquire());
    TMouseSample sample;
    EXPECT_EQ(mouse->GetState(sample), TInputResult::Ok);
}

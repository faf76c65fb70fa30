#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class IWindow;

// The input devices of the machine, read by polling on the main thread: the system keyboard, the
// system mouse and the attached game controllers. The desktop reads them through SDL; tests and the
// headless driver set their state by hand.

// The outcome of reading a device. Lost: the device was taken away (the window lost the focus of a
// foreground device); acquire it again before the next read.
enum class TInputResult { Ok, Lost, Failed };

// The mouse's movement since the previous read (X right, Y down, Z the wheel away from the user) and
// its buttons (left, right, middle, fourth); a button byte has its top bit set while held.
struct TMouseSample {
    int32_t X = 0, Y = 0, Z = 0;
    std::array<uint8_t, 4> Buttons{};
};

// A game controller's state as an 80-byte record: six axes (X, Y, Z, rotation X, Y, Z), two sliders,
// four point-of-view hats (hundredths of degrees clockwise from up; 0xFFFFFFFF when centred) and 32
// buttons (top bit set while held). Axes and sliders are in the range and dead zone set for them.
struct TJoystickSample {
    std::array<int32_t, 6> Axes{};
    std::array<int32_t, 2> Sliders{};
    std::array<uint32_t, 4> POV{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    std::array<uint8_t, 32> Buttons{};
};
static_assert(sizeof(TJoystickSample) == 80,
              "the joystick record is 80 bytes; axis settings address it by offset");

// Byte offsets of the axes and sliders in TJoystickSample.
namespace JoystickOffset {
constexpr int X = 0, Y = 4, Z = 8, RX = 12, RY = 16, RZ = 20, Slider0 = 24, Slider1 = 28;
constexpr int RecordSize = 80;
}  // namespace JoystickOffset

// A created device. It delivers state only while acquired; SetCooperativeLevel binds it to a window.
class IInputDevice {
public:
    virtual ~IInputDevice() = default;
    // exclusive: no other program gets the device; foregroundOnly: it reads Lost while the window
    // does not have the keyboard focus. false when the level cannot be set (the device is unchanged).
    [[nodiscard]] virtual bool SetCooperativeLevel(IWindow* window, bool exclusive, bool foregroundOnly) = 0;
    // false when the device cannot be had now (a foreground device while the window is inactive).
    [[nodiscard]] virtual bool Acquire() = 0;
    virtual void Unacquire() = 0;
};

// Keys by the game's key codes (the numbering of the keyboard's scan codes, see VeltoInput's
// DikCodes.hpp); a byte has its top bit set while the key is held.
class IKeyboardDevice : public IInputDevice {
public:
    [[nodiscard]] virtual TInputResult GetState(std::array<uint8_t, 256>& keys) = 0;
};

class IMouseDevice : public IInputDevice {
public:
    [[nodiscard]] virtual TInputResult GetState(TMouseSample& state) = 0;
};

class IJoystickDevice : public IInputDevice {
public:
    // The controller's name as the system knows it.
    virtual std::string Name() const = 0;
    virtual int AxesCount() const = 0;
    virtual int ButtonCount() const = 0;
    // Asks the controller for fresh state before GetState.
    [[nodiscard]] virtual TInputResult Poll() = 0;
    [[nodiscard]] virtual TInputResult GetState(TJoystickSample& state) = 0;
    // The value range of the axis or slider at byte offset; false for an offset that holds none.
    [[nodiscard]] virtual bool SetRange(int offset, int32_t min, int32_t max) = 0;
    // Around the centre, this much of the axis's travel (hundredths of a percent, 0 .. 10000) reads
    // as the centre; false for an offset that holds no axis.
    [[nodiscard]] virtual bool SetDeadZone(int offset, int hundredthsOfPercent) = 0;
    // The centring spring of a force-feedback stick; false when the controller has none.
    [[nodiscard]] virtual bool SetAutocenter(bool on) = 0;
};

// The standard layout of a gamepad, for playing the game with one: every attached gamepad merged
// (a button counts while held on any pad; the stick is the one pushed furthest).
struct TGamepadState {
    bool Connected = false;
    bool A = false, B = false, Start = false;
    bool Up = false, Down = false, Left = false, Right = false;  // the d-pad
    // The left stick, -32768 .. 32767, y growing downward.
    int LeftX = 0, LeftY = 0;
};

class IInputSystem {
public:
    virtual ~IInputSystem() = default;
    // nullptr when the device cannot be created.
    virtual std::unique_ptr<IKeyboardDevice> CreateKeyboard() = 0;
    virtual std::unique_ptr<IMouseDevice> CreateMouse() = 0;
    // The game controllers attached now; they are numbered 0 .. count - 1 in the system's order.
    virtual int GameControllerCount() = 0;
    // nullptr for an index that names no attached controller or one that cannot be opened.
    virtual std::unique_ptr<IJoystickDevice> CreateJoystick(int index) = 0;
    // The attached gamepads now; pads attached or detached since the last call are taken into account.
    virtual TGamepadState ReadGamepads() = 0;
};

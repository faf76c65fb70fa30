/*
 * Fake keyboard, mouse and controller devices that read and write the public fields of a
 * THeadlessInput. A test sets key bytes, mouse motion, controllers and loss flags there, and reads
 * back acquire counts and the settings the game made. Each device keeps a reference to the input,
 * which must outlive it. A loss flag makes the next GetState return Lost once and then clears
 * itself.
 */
#include "platform/headless/THeadlessInput.hpp"

namespace {

class TKeyboardDevice : public IKeyboardDevice {
public:
    explicit TKeyboardDevice(THeadlessInput& input) : m_input(input) {}
    // Records the flags of the last request and always succeeds.
    bool SetCooperativeLevel(IWindow*, bool exclusive, bool foregroundOnly) override {
        m_input.LastKeyboardExclusive = exclusive;
        m_input.LastKeyboardForeground = foregroundOnly;
        return true;
    }
    bool Acquire() override {
        ++m_input.KeyboardAcquires;
        return true;
    }
    void Unacquire() override {}
    TInputResult GetState(std::array<uint8_t, 256>& keys) override {
        if (m_input.LoseKeyboard) {
            m_input.LoseKeyboard = false;
            return TInputResult::Lost;
        }
        keys = m_input.Keys;
        return TInputResult::Ok;
    }

private:
    THeadlessInput& m_input;
};

class TMouseDevice : public IMouseDevice {
public:
    explicit TMouseDevice(THeadlessInput& input) : m_input(input) {}
    bool SetCooperativeLevel(IWindow*, bool, bool) override { return true; }
    bool Acquire() override {
        ++m_input.MouseAcquires;
        return true;
    }
    void Unacquire() override {}
    TInputResult GetState(TMouseSample& state) override {
        if (m_input.LoseMouse) {
            m_input.LoseMouse = false;
            return TInputResult::Lost;
        }
        state = m_input.Mouse;
        // Movement counts from one read to the next.
        m_input.Mouse.X = m_input.Mouse.Y = m_input.Mouse.Z = 0;
        return TInputResult::Ok;
    }

private:
    THeadlessInput& m_input;
};

class TJoystickDevice : public IJoystickDevice {
public:
    // Holds an index rather than a reference, so if controllers are later removed from the vector
    // the device reports Failed instead of pointing at a removed element.
    TJoystickDevice(THeadlessInput& input, int index) : m_input(input), m_index(index) {}
    bool SetCooperativeLevel(IWindow*, bool, bool) override { return true; }
    bool Acquire() override {
        ++Controller().Acquires;
        return true;
    }
    void Unacquire() override {}
    std::string Name() const override { return Controller().Name; }
    int AxesCount() const override { return Controller().Axes; }
    int ButtonCount() const override { return Controller().Buttons; }
    TInputResult Poll() override { return Attached() ? TInputResult::Ok : TInputResult::Failed; }
    TInputResult GetState(TJoystickSample& state) override {
        if (!Attached())
            return TInputResult::Failed;
        state = Controller().State;
        return TInputResult::Ok;
    }
    // Offsets of the axes the controller has take settings; others refuse them.
    bool SetRange(int offset, int32_t min, int32_t max) override {
        if (!HasAxis(offset))
            return false;
        Controller().Ranges[offset] = {min, max};
        return true;
    }
    bool SetDeadZone(int offset, int hundredths) override {
        if (!HasAxis(offset))
            return false;
        Controller().DeadZones[offset] = hundredths;
        return true;
    }
    bool SetAutocenter(bool on) override {
        Controller().Autocenter = on;
        return true;
    }

private:
    bool Attached() const { return m_index < static_cast<int>(m_input.Controllers.size()); }
    // A detached device reads and writes one shared static placeholder, so Name, the counts and
    // the setting calls still work on it; writes from every detached device land in that same
    // object.
    THeadlessInput::TController& Controller() const {
        static THeadlessInput::TController detached;
        return Attached() ? m_input.Controllers[static_cast<size_t>(m_index)] : detached;
    }
    bool HasAxis(int offset) const {
        // Offsets are multiples of 4, one per axis: offset 8 is axis 2 and is accepted when the
        // controller has 3 axes, while 6 or -4 are refused.
        return offset >= 0 && offset % 4 == 0 && offset / 4 < Controller().Axes;
    }

    THeadlessInput& m_input;
    int m_index;
};

}  // namespace

std::unique_ptr<IKeyboardDevice> THeadlessInput::CreateKeyboard() {
    // While RefuseKeyboard is set creation fails, and the attempt is not counted in
    // KeyboardsCreated.
    if (RefuseKeyboard)
        return nullptr;
    ++KeyboardsCreated;
    return std::make_unique<TKeyboardDevice>(*this);
}

std::unique_ptr<IMouseDevice> THeadlessInput::CreateMouse() {
    return std::make_unique<TMouseDevice>(*this);
}

std::unique_ptr<IJoystickDevice> THeadlessInput::CreateJoystick(int index) {
    // An index that is valid now may later run past the vector; TJoystickDevice checks this on
    // every call.
    if (index < 0 || index >= GameControllerCount())
        return nullptr;
    return std::make_unique<TJoystickDevice>(*this, index);
}

/*
 * Reads the keyboard as a 256-byte key table on each poll and maps it through Assigns into input
 * states. The same Assigns table is written and read as 128 little-endian bytes for the form's
 * binary property.
 */
#include "engine/VeltoInput/TKeyboard.hpp"

#include "engine/Core/ScanCodes.hpp"

std::array<int32_t, InputState::Count> TKeyboard::DefaultAssigns() {
    std::array<int32_t, InputState::Count> table{};
    table[InputState::Up] = DIK::Up;
    table[InputState::Down] = DIK::Down;
    table[InputState::Left] = DIK::Left;
    table[InputState::Right] = DIK::Right;
    table[InputState::Button(1)] = DIK::Space;
    table[InputState::Button(2)] = DIK::LControl;
    table[InputState::Button(3)] = DIK::Return;
    table[InputState::Button(27)] = DIK::Escape;
    table[InputState::Button(28)] = DIK::LMenu;
    return table;
}

TKeyboard::TKeyboard(TVeltoInput& owner) : TCustomInput(owner), Assigns(DefaultAssigns()) {
    // Enabling here initialises the device only when the owner already has its input system;
    // otherwise it just sets the flag.
    SetEnabled(true);
}

void TKeyboard::Initialize() {
    // Releasing first means a failed or disabled initialisation leaves no device and m_initialized
    // false.
    ReleaseDevice();
    IInputSystem* system = System();
    if (!Enabled() || !system)
        return;
    std::unique_ptr<IKeyboardDevice> device = system->CreateKeyboard();
    if (!device || !device->SetCooperativeLevel(Window(), Exclusive(), ForegroundOnly()))
        return;
    m_device = std::move(device);
    m_initialized = true;
}

// A key code outside 0 .. 255 names no key and is never down.
void TKeyboard::Poll() {
    std::array<uint8_t, 256> keys{};
    if (!Read(static_cast<IKeyboardDevice*>(m_device.get()), keys))
        return;
    InputStates active;
    for (int s = 0; s < InputState::Count; ++s) {
        const int32_t code = Assigns[static_cast<size_t>(s)];
        // A set high bit in a key's byte marks it as down.
        if (code >= 0 && code < 256 && (keys[static_cast<size_t>(code)] & 0x80) != 0)
            active.set(static_cast<size_t>(s));
    }
    TakeActive(active);
}

void TKeyboard::Assign(const TKeyboard& source) {
    SetEnabled(source.Enabled());
    SetForegroundOnly(source.ForegroundOnly());
    SetExclusive(source.Exclusive());
    Assigns = source.Assigns;
}

std::vector<uint8_t> TKeyboard::WriteAssigns() const {
    std::vector<uint8_t> data;
    data.reserve(Assigns.size() * 4);
    for (int32_t code : Assigns) {
        // Code 200 is written as C8 00 00 00, and -1 as FF FF FF FF.
        const auto bits = static_cast<uint32_t>(code);
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<uint8_t>(bits >> shift));
    }
    return data;
}

bool TKeyboard::ReadProperty(const std::string& name, std::span<const uint8_t> data) {
    // Exactly 32 codes of 4 bytes, 128 in all, are accepted.
    if ((name != "Assigns" && name != "Assigns2") || data.size() != Assigns.size() * 4)
        return false;
    for (size_t s = 0; s < Assigns.size(); ++s) {
        uint32_t bits = 0;
        for (size_t b = 0; b < 4; ++b)
            bits |= static_cast<uint32_t>(data[s * 4 + b]) << (8 * b);
        Assigns[s] = static_cast<int32_t>(bits);
    }
    return true;
}

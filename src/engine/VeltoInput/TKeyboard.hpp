#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/VeltoInput/TCustomInput.hpp"

// The system keyboard: state s is active while the key Assigns[s] is held. Key codes are the
// keyboard's scan codes (DIK, engine/Core/ScanCodes.hpp); 0 leaves a state unassigned.
class TKeyboard : public TCustomInput {
public:
    // The table the form stores: arrows, Space, left Ctrl, Enter, Escape (button 27), left Alt (28).
    static std::array<int32_t, InputState::Count> DefaultAssigns();

    // Enabled, with the default table.
    explicit TKeyboard(TVeltoInput& owner);

    void Initialize() override;
    void Poll() override;

    // Copies Enabled, ForegroundOnly, Exclusive and the table.
    void Assign(const TKeyboard& source);

    // The table as the form stores it: the binary property "Assigns", 32 codes of 4 bytes,
    // little-endian.
    static constexpr const char* kAssignsProperty = "Assigns";
    std::vector<uint8_t> WriteAssigns() const;
    // Reads a stored binary property: "Assigns", and the older "Assigns2" of the same layout, fill the
    // table. false, and the table unchanged, for another name or another size than 128 bytes.
    [[nodiscard]] bool ReadProperty(const std::string& name, std::span<const uint8_t> data);

    std::array<int32_t, InputState::Count> Assigns{};
};

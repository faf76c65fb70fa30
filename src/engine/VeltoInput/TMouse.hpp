#pragma once

#include "engine/VeltoInput/TCustomInput.hpp"

// The system mouse: movement in a poll gives the direction states (right and down for positive X
// and Y), and its four buttons buttons 1 .. 4.
class TMouse : public TCustomInput {
public:
    explicit TMouse(TVeltoInput& owner) : TCustomInput(owner) {}

    void Initialize() override;
    void Poll() override;

    // Copies Enabled, ForegroundOnly and Exclusive.
    void Assign(const TMouse& source);

    // The last poll's raw state: movement since the poll before, and the buttons.
    TMouseSample Raw;
};

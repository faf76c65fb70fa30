#pragma once

class TPlayer;

// What the player's ship tells the stage about itself. The ship calls these at the moment the thing
// happens, inside its own move or its own damage, and the receiver acts on them before the call
// returns: whatever it changes (a station created, another game state entered) is seen by the rest of
// that engine pass exactly as if the ship had done it itself.
class IShipReports {
public:
    virtual ~IShipReports() = default;

    // The ship has taken this frame's step of the stage: its Distance and ScrollSpeed are this frame's.
    // Called once a frame from the ship's move, after the distance grows and before the shield and
    // weapon timers run.
    virtual void ShipAdvanced(TPlayer& ship) = 0;

    // The ship's health ran out. It is already back in the middle with full health, blinking; the
    // life it cost is the receiver's to take.
    virtual void ShipDestroyed() = 0;
};

#pragma once

#include "game/stage/IShipReports.hpp"

class TForm1;

// The running stage's progress, driven by the ship's reports: it brings the stations when the
// distance reaches them, ends the stage once its length is done, and takes a life for every ship
// destroyed, ending the game with the last one.
//
// The main form owns one for the whole run; every stage's ship reports to it. It acts inside the
// report, so a state it enters is entered at that moment of the engine's pass (see IShipReports).
class TStageProgress final : public IShipReports {
public:
    // The form must outlive it.
    explicit TStageProgress(TForm1& form) : m_form(form) {}

    // Brings the stations due at this distance, then ends the stage if its distance is done.
    void ShipAdvanced(TPlayer& ship) override;
    // One life less; at none left, the game-over state.
    void ShipDestroyed() override;

private:
    void BringStationsDue(TPlayer& ship);
    void EndStageWhenDone(const TPlayer& ship);

    TForm1& m_form;
};

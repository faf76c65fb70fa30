#pragma once

#include <array>

#include "engine/VeltoSprite/TSprite.hpp"

// The wave director of a stage: whenever the formation it last sent is gone (destroyed or sunk below
// the screen) and the stage has not run out, it sends the next one. A formation is 1 .. 5 enemy ships
// of one movement kind that enter above the screen around a random centre. Difficulty comes from the
// ship's FormationRange, ShipTypeRange and LevelRange and the form's SeriesBand1 and SeriesBand2,
// which the stage set-up writes. Invisible and never colliding; owned by the engine, one per stage,
// kept in Form1.Series.
class TEnemySeries : public TSprite {
public:
    // The movement kind of each slot of the formation being sent; only the first ShipCount count.
    using TKindList = std::array<int, 11>;

    explicit TEnemySeries(TVeltoSprite& engine);

    // Sends a formation when none is left and Distance < StageLength.
    void Move(float delta) override;

    // Sends one formation: its number, its centre, its movement, then each ship's type and level in
    // slot order (the order of the Random draws).
    void SpawnFormation();
    // Rolls the formation's movement kind and fills the first ShipCount slots of Form1.ShipParams;
    // ShipCount must already hold the formation's size. x0: the formation's centre X.
    TKindList ChooseMovement(int x0);
    // The filling step of ChooseMovement for one kind: shared values first, then each slot's.
    void FillShipParams(int kind, int x0, TKindList& kinds);

    int RollFormation();
    int RollShipType();
    int RollLevel();

    // Live ships of the current formation: raised by the formation's size when it is sent, lowered
    // once by each ship that dies.
    int ShipCount = 0;
    // Number (0 .. 19) of the formation last sent.
    int Formation = 0;
};

#include "game/stage/TStageProgress.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/StationFactory.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

void TStageProgress::ShipAdvanced(TPlayer& ship) {
    BringStationsDue(ship);
    EndStageWhenDone(ship);
}

// The arrival windows are one frame wide at normal speed: a station still present when the distance
// passes NextStationAt makes that arrival (and, as NextStationAt stays, every later one) missed.
void TStageProgress::BringStationsDue(TPlayer& ship) {
    const double distance = ship.Distance;
    if (ship.NextStationAt <= distance && distance <= ship.NextStationAt + ship.ScrollSpeed / 100 &&
        Game.GameState == TGameState::Play && ship.StationLimit > ship.StationsSpawned &&
        !ship.StationPresent) {
        ship.NextStationAt = ship.NextStationAt + ship.StationInterval;
        ship.StationsSpawned = ship.StationsSpawned + 1;
        // The position is drawn before the picture.
        const int x = 50 + Random(600);
        const int image = Random(3);
        Game.CurrentStation = CreateStation(ship.Engine(), x, -500, image, 3, 250);
        ship.StationPresent = true;
    }
    // The mega station looks neither at the game state nor at a station already present.
    if (ship.MegaStationStage && ship.MegaStationAt <= distance &&
        distance <= ship.MegaStationAt + ship.ScrollSpeed / 100) {
        const int x = 50 + Random(600);
        const int image = Random(3);
        Game.CurrentMegaStation = CreateMegaStation(ship.Engine(), x, -500, image, 3, 550);
        ship.StationPresent = true;
    }
}

// The stage ends once the distance is 10 past its length (a window of about ten frames, which the
// state change closes at once). Only from play: a ship lost earlier in the same frame has already
// opened game over, which the stage's end must not overwrite.
void TStageProgress::EndStageWhenDone(const TPlayer& ship) {
    const double end = ship.StageLength + 10;
    if (end <= ship.Distance && ship.Distance <= end + ship.ScrollSpeed / 10 &&
        Game.GameState == TGameState::Play)
        m_form.EnterState(TGameState::StageComplete);
}

void TStageProgress::ShipDestroyed() {
    Game.Lives = Game.Lives - 1;
    if (Game.Lives != 0)
        return;
    Game.NameEntryActive = true;
    Game.StateTicks = 0;
    m_form.EnterState(TGameState::GameOver);
}

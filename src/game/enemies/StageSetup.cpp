#include "game/enemies/StageSetup.hpp"

#include <algorithm>

#include "engine/Core/Random.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

// The first stage's parameters, from which every later stage steps.
void SetupFirstStage(TForm1& form, TPlayer& ship) {
    Game.MeteorCount = 2;
    ship.HazardMode = 1;
    ship.IslandFireMode = 4;
    ship.StationInterval = 30;
    ship.StationLimit = 1;
    ship.NextStationAt = 30;
    form.StationFirePeriod = 100;
    form.MegaStationFirePeriod = 100;
    ship.IslandCannons = 1;
    form.IslandFirePeriod = 150;
    ship.StageLength = 50;
    ship.MegaStationStage = false;
    ship.MegaStationAt = 0;
    ship.LevelRange = 2;
    ship.ShipTypeRange = 1;
    ship.FormationRange = 8;
}

// The movement-kind bands narrow fast over the first stages, then slowly, then a step per stage
// down to their floors.
void StepSeriesBands(TForm1& form, int s) {
    if (s < 5) {
        form.SeriesBand1 -= 25 * s;
    } else if (s <= 10) {
        form.SeriesBand1 -= 5 * s;
        form.SeriesBand2 -= 25 * (s - 5);
    } else {
        if (form.SeriesBand1 > 60)
            form.SeriesBand1 -= 20;
        if (form.SeriesBand2 > 100)
            form.SeriesBand2 -= 20;
    }
}

// Stage s + 1, where s counts the stages completed (1 or more); the steps in the game's order.
void SetupLaterStage(TForm1& form, TPlayer& ship, int s) {
    ship.StationPresent = false;
    StepSeriesBands(form, s);
    Game.MeteorCount = std::min(Game.MeteorCount + 2 * (s + 1), 20);
    ship.HazardMode = s >= 3 ? 2 : 1;

    // Stages 2 and 3 keep the first stage's mode 4. The ship is new every stage, so "keeping" means
    // writing that value again.
    if (s <= 2) {
        ship.IslandFireMode = 4;
    } else if (s <= 5) {
        ship.IslandFireMode = s - 1;
    } else {
        ship.IslandFireMode = Random(4) + 1;
    }

    ship.StationInterval = 30;
    ship.NextStationAt = 30;
    ship.StationLimit = s % 3 + 1;

    form.StationFirePeriod = s <= 3 ? 100 : s <= 6 ? 80 : s <= 9 ? 70 : 50;
    form.MegaStationFirePeriod = s <= 2 ? 100 : s <= 7 ? 80 : s <= 10 ? 70 : 50;

    ship.IslandCannons = s <= 4 ? 1 : s == 5 ? 2 : 3;
    form.IslandFirePeriod = 150;

    // Every third stage from the third on is a mega-station stage, one station interval longer.
    const bool megaStage = (s + 1) % 3 == 0;
    ship.StageLength = megaStage && s > 1 ? (ship.StationLimit + 1) * 30 + 20 : ship.StationLimit * 30 + 20;
    ship.MegaStationStage = megaStage && s > 1;
    if (megaStage)
        ship.MegaStationAt = (ship.StationLimit + 1) * 30;

    ship.LevelRange = s == 1 ? 2 : s <= 3 ? 3 : s <= 5 ? 4 : 5;
    // Stage 3 keeps stage 2's range, written again for the new ship.
    ship.ShipTypeRange = s <= 2 ? 2 : s <= 5 ? 3 : 4;
    ship.FormationRange = s <= 2 ? 11 : s <= 4 ? 15 : 20;
}

}  // namespace

void SetupStage() {
    TForm1& form = *Game.Form1;
    TPlayer& ship = *Game.Player;
    Game.Island.Active = false;
    Game.Island.CannonAlive1 = false;
    Game.Island.CannonAlive2 = false;
    Game.Island.CannonAlive3 = false;
    ship.Distance = 0;
    ship.CometLimit = 0;
    ship.StationsSpawned = 0;
    const int s = Game.Stage - 1;
    if (s < 1) {
        SetupFirstStage(form, ship);
    } else {
        SetupLaterStage(form, ship, s);
    }
}

void SetupStagesBefore(int stage) {
    // A played game has a new ship every stage, and every set-up writes the ship's values afresh
    // except the mega station's distance, written on mega-station stages alone: the new ship's
    // value is put back.
    const double megaStationAt = Game.Player->MegaStationAt;
    for (int earlier = 1; earlier < stage; ++earlier) {
        Game.Stage = earlier;
        SetupStage();
    }
    Game.Player->MegaStationAt = megaStationAt;
    Game.Stage = stage;
}

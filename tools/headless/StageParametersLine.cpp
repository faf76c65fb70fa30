/*
 * Builds one line of space-separated Name=value fields from the form's stage fields, the player
 * ship's stage fields and the global MeteorCount, all read through the Game globals. The headless
 * driver's state line appends it once the stage intro is over.
 */
#include "StageParametersLine.hpp"

#include <sstream>

#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

std::string StageParametersLine() {
    const TForm1& form = *Game.Form1;
    const TPlayer& ship = *Game.Player;
    std::ostringstream line;
    // The fields interleave form, Game and ship values; the header promises the set-up's order, so
    // a new field goes where the set-up writes it, not grouped by owner.
    line << "SeriesBand1=" << form.SeriesBand1 << " SeriesBand2=" << form.SeriesBand2
         << " MeteorCount=" << Game.MeteorCount << " HazardMode=" << ship.HazardMode
         << " IslandFireMode=" << ship.IslandFireMode << " StationInterval=" << ship.StationInterval
         << " NextStationAt=" << ship.NextStationAt << " StationLimit=" << ship.StationLimit
         << " StationFirePeriod=" << form.StationFirePeriod
         << " MegaStationFirePeriod=" << form.MegaStationFirePeriod << " IslandCannons=" << ship.IslandCannons
         << " IslandFirePeriod=" << form.IslandFirePeriod << " StageLength=" << ship.StageLength
         << " MegaStationStage=" << ship.MegaStationStage << " MegaStationAt=" << ship.MegaStationAt
         << " LevelRange=" << ship.LevelRange << " ShipTypeRange=" << ship.ShipTypeRange
         << " FormationRange=" << ship.FormationRange << " CometLimit=" << ship.CometLimit
         << " StationsSpawned=" << ship.StationsSpawned;
    return line.str();
}

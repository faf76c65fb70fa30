#pragma once

#include <array>

#include "game/enemies/TStationHull.hpp"

class TFortRound;
class TStationPushka;

// A station, a ground boss of the stage: it carries four cannons that sweep and fire on the form's
// StationFirePeriod, and an invisible core that hurts the ship once. Its picture's tiles 1 .. 3 show
// damage at three quarters, half and a quarter of its hit points. Destroyed it scores 500. Its cannons
// and core live as long as it is intact.
class TStation : public TStationHull {
public:
    // x, y: top-left corner; image 0 .. 2 picks the picture; cannonMode 1 .. 4 (see Fire); hitPoints
    // is MaxHP. Creates the four cannons (drawing two Random values each) and the core.
    TStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints);
    // Game.CurrentStation forgets a station that is freed.
    ~TStation() override;

    // Loses amount hit points; crossing a quarter mark shows the next damage tile with two explosions
    // and advances the cannons' tiles. The hit that would leave none destroys the station instead.
    void TakeDamage(int amount) override;
    void Fire() override;
    void KillCannons() override;

    std::array<TStationPushka*, 4> Cannons{};
    // The cannons cannot be destroyed one by one; these stay true while the station is intact.
    std::array<bool, 4> CannonAlive{};
    TFortRound* Core = nullptr;

private:
    void PlaceParts() override;
    int FirePeriod() const override;
    void DamageEvent(int tile);
    void Destroy();
};

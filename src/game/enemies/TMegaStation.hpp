#pragma once

#include <array>

#include "game/enemies/TStationHull.hpp"

class TMegaStationPushka;
class TMegaStationRound;

// A mega station: a station with six cannons firing on the form's MegaStationFirePeriod, more hit
// points and a score of 1000. Its picture's tiles 1 .. 4 show damage at four fifths, three fifths, two
// fifths and one fifth of its hit points.
class TMegaStation : public TStationHull {
public:
    // x, y: top-left corner; image 0 .. 2 picks the picture (with image 2 the cannons sit 50 pixels
    // further left); cannonMode 1 .. 4; hitPoints is MaxHP. Creates the six cannons (drawing two Random
    // values each) and the core.
    TMegaStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints);
    // Game.CurrentMegaStation forgets a mega station that is freed.
    ~TMegaStation() override;

    // Loses amount hit points; a hit that starts at or above a fifth mark and would end below it shows
    // the next damage tile with three explosions (and, from the second mark on, advances the cannons'
    // tiles). The hit that would leave none destroys the mega station instead.
    void TakeDamage(int amount) override;
    void Fire() override;
    void KillCannons() override;

    std::array<TMegaStationPushka*, 6> Cannons{};
    // The cannons cannot be destroyed one by one; these stay true while the mega station is intact.
    std::array<bool, 6> CannonAlive{};
    // The picture, 0 .. 2.
    int Image = 0;
    TMegaStationRound* Core = nullptr;

private:
    void PlaceParts() override;
    int FirePeriod() const override;
    void DamageEvent(int tile, bool cannonsToo);
    void Destroy();
};

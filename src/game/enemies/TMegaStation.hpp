#pragma once

#include <array>

#include "engine/VeltoSprite/TSprite.hpp"

class TMegaStationPushka;
class TMegaStationRound;

// A mega station: a station with six cannons firing on the form's MegaStationFirePeriod, more hit
// points and a score of 1000. Its picture's tiles 1 .. 4 show damage at four fifths, three fifths, two
// fifths and one fifth of its hit points. Like a station it slows the scroll while present, scrolls at
// two thirds of the forward speed, is destroyed unseen once it passes Y 600 and leaves its wreck for
// 50 frames.
class TMegaStation : public TSprite {
public:
    // x, y: top-left corner; image 0 .. 2 picks the picture (with image 2 the cannons sit 50 pixels
    // further left); cannonMode 1 .. 4; hitPoints is MaxHP. Creates the six cannons (drawing two Random
    // values each) and the core.
    TMegaStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints);
    // Game.CurrentMegaStation forgets a mega station that is freed.
    ~TMegaStation() override;

    void Move(float delta) override;
    // Player bullets hurt it by the weapon level; nothing else does.
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    // Loses amount hit points; a hit that starts at or above a fifth mark and would end below it shows
    // the next damage tile with three explosions (and, from the second mark on, advances the cannons'
    // tiles). The hit that would leave none destroys the mega station instead.
    void TakeDamage(int amount);
    // One volley of the cannon mode.
    void Fire();

    bool Crashed = false;
    std::array<TMegaStationPushka*, 6> Cannons{};
    // The cannons cannot be destroyed one by one; these stay true while the mega station is intact.
    std::array<bool, 6> CannonAlive{};
    // As for the station: 1 or 3 one after the other, 2 or 4 all at once, above 2 sweeping.
    int CannonMode = 0;
    // The picture, 0 .. 2.
    int Image = 0;
    int CannonTurn = 1;
    int FireTick = 0;
    TMegaStationRound* Core = nullptr;
    int MaxHP = 0;
    int HP = 0;
    int FallTicks = 0;
    bool Falling = false;

private:
    void PlaceParts();
    void DamageEvent(int tile, bool cannonsToo);
    void Destroy();
};

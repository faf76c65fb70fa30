#pragma once

#include <array>

#include "engine/VeltoSprite/TSprite.hpp"

class TFortRound;
class TStationPushka;

// A station, a ground boss of the stage: it scrolls down at two thirds of the forward speed, carries
// four cannons that sweep and fire on the form's StationFirePeriod, and an invisible core that hurts
// the ship once. Its picture's tiles 1 .. 3 show damage at three quarters, half and a quarter of its
// hit points. Destroyed by the player (or, unseen, once it passes Y 600) it scores 500, lets the scroll
// speed recover and leaves its wreck for 50 frames. Its cannons and core live as long as it is intact.
class TStation : public TSprite {
public:
    // x, y: top-left corner; image 0 .. 2 picks the picture; cannonMode 1 .. 4 (see Fire); hitPoints
    // is MaxHP. Creates the four cannons (drawing two Random values each) and the core.
    TStation(TVeltoSprite& engine, double x, double y, int image, int cannonMode, int hitPoints);
    // Game.CurrentStation forgets a station that is freed.
    ~TStation() override;

    // One frame: the wreck's count-down, or scroll, place the cannons and the core, fire on the period
    // and be destroyed below the screen.
    void Move(float delta) override;
    // Player bullets hurt it by the weapon level; nothing else does.
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    // Loses amount hit points; crossing a quarter mark shows the next damage tile with two explosions
    // and advances the cannons' tiles. The hit that would leave none destroys the station instead.
    void TakeDamage(int amount);
    // One volley of the cannon mode.
    void Fire();

    bool Crashed = false;
    std::array<TStationPushka*, 4> Cannons{};
    // The cannons cannot be destroyed one by one; these stay true while the station is intact.
    std::array<bool, 4> CannonAlive{};
    // 1 or 3: one cannon after the other; 2 or 4: all at once; above 2: the cannons sweep.
    int CannonMode = 0;
    // The cannon that fires next in modes 1 and 3.
    int CannonTurn = 1;
    // Frames since the last volley.
    int FireTick = 0;
    TFortRound* Core = nullptr;
    int MaxHP = 0;
    int HP = 0;
    // Frames the wreck has shown.
    int FallTicks = 0;
    // Destroyed: only the wreck remains.
    bool Falling = false;

private:
    void PlaceParts();
    void DamageEvent(int tile);
    void Destroy();
};

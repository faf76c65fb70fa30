#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

// What stations and mega stations share: they scroll down at two thirds of the forward speed and hold
// the ship's scroll back until they pass Y 350, fire their cannons on a period, take damage only from
// player bullets, are destroyed unseen once they pass Y 600 (for their score), and leave their wreck
// for 50 frames. The kinds differ in their cannons, their damage tiles and their score.
class TStationHull : public TSprite {
public:
    // One frame: the wreck's count-down, or scroll, place the parts, fire on the period and be
    // destroyed below the screen.
    void Move(float delta) final;
    // Player bullets hurt it by the weapon level; nothing else does.
    void OnCollision(TSprite& other, int hitX, int hitY) final;

    // Loses amount hit points, showing damage tiles as marks are crossed; the hit that would leave none
    // destroys it instead.
    virtual void TakeDamage(int amount) = 0;
    // One volley of the cannon mode.
    virtual void Fire() = 0;
    // Kills the cannons that still stand.
    virtual void KillCannons() = 0;

    // The ship has crashed into its core.
    bool Crashed = false;
    // 1 or 3: one cannon after the other; 2 or 4: all at once; above 2: the cannons sweep.
    int CannonMode = 0;
    // The cannon that fires next in modes 1 and 3.
    int CannonTurn = 1;
    // Frames since the last volley.
    int FireTick = 0;
    int MaxHP = 0;
    int HP = 0;
    // Frames the wreck has shown.
    int FallTicks = 0;
    // Destroyed: only the wreck remains.
    bool Falling = false;

protected:
    TStationHull(TVeltoSprite& engine, int cannonMode, int hitPoints);

    // The last creation steps: name, collision, top-left corner, Z and tile 0.
    void Launch(const char* name, double x, double y);
    // Destroyed: the score, the scroll released, the wreck from now on, cannons and core killed.
    void Wreck(int score, TSprite& core);

    // Carries the core and the standing cannons along.
    virtual void PlaceParts() = 0;
    // Frames between volleys; 0 or less never fires.
    virtual int FirePeriod() const = 0;
};

// A station is gone or below the middle of the screen: the ship's scroll speed may recover.
void ReleaseStationScroll();

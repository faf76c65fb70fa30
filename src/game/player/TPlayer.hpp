#pragma once

#include "engine/VeltoSprite/TSprite.hpp"
#include "game/stage/TStageRecord.hpp"

class IShipReports;
class TPlayerGun;
class TPlayerShield;
class TShleif;

// The player's ship. Every frame it advances the scroll distance and slows the scroll while a station
// is present; every world object moves down by its ScrollSpeed (scaled per object) and sideways by its
// ScrollDX. What that means for the stage (stations arriving, the stage's end) and a destroyed ship's
// cost (a life, the game's end) it leaves to the stage, through its reports (IShipReports). It still
// carries the stage's record (TStageRecord), which the stage set-up writes after creating it.
//
// One ship exists per stage, in Game.Player; it lives in the engine like every sprite and is freed with
// the stage's other sprites. Its companions (gun, shield, trail) are sprites of the same engine.
class TPlayer : public TSprite, public TStageRecord {
public:
    // Creates the trail, the gun and the shield, then the ship at (x, y) with Form1.PlayerHealth.
    // Resets the weapon, shield and blinking state of Game. Game.Form1 must exist; the reports'
    // receiver must outlive the ship.
    TPlayer(TVeltoSprite& engine, IShipReports& reports, double x, double y);

    // One frame of the ship and of the stage's progress (see the .cpp for the ordered steps).
    void Move(float delta) override;

    // One horizontal step of 2 pixels: inside the dead zone the world shifts under the ship, outside
    // it the ship moves. Called by the control step while a direction key is held.
    void MoveRight();
    void MoveLeft();
    // Fires the current weapon when its period has passed since the last shot.
    void Fire();
    // Damage sources check Game.Blinking first. Losing all health puts the ship back blinking and
    // reports it destroyed, from inside this call (the stage takes the life, and with the last one
    // enters game over).
    void TakeDamage(int amount);
    // Health grows up to 100.
    void Heal(int amount);

    // Hit points, 1 .. 100 while alive.
    int Health = 0;
    // Vertical scroll per frame: 1.0, down to 0.5 while a station is present.
    double ScrollSpeed = 1.0;
    // Stage progress, ScrollSpeed / 100 per frame.
    double Distance = 0;
    // Frame counter of the blinking period.
    int BlinkFrames = 1;
    // A station or mega station has arrived and is alive.
    bool StationPresent = false;
    // ScrollSpeed climbs back to 1.0.
    bool ScrollRecover = false;
    bool FishActive = false;
    int FishCount = 0;
    // Accumulated horizontal movement of the ship.
    double TravelX = 0;
    // Horizontal shift every world object adds to its X this frame: -2, 0 or +2.
    double ScrollDX = 0;
    // Half width of the range of TravelX in which the world moves instead of the ship.
    double DeadZone = 200;

    // Companions, owned by the engine.
    TPlayerGun* Gun = nullptr;
    TPlayerShield* Shield = nullptr;
    TShleif* Trail = nullptr;
    // Remaining time of a timed weapon; it expires at 10 or less.
    double WeaponTime = 0;

private:
    IShipReports& m_reports;
    // Damage frames: 0 at 80 .. 100 health down to 4 at 1 .. 19.
    static int FrameForHealth(int health) { return 4 - health / 20; }
    void StepBlinking();
    void StepShield();
    void StepWeaponTimer();
    // A shot's bullet with the muzzle flash that follows it.
    void ShootWithFlash(double bulletDX, double bulletDY, int kind, bool leftFlash);
};

#pragma once

#include "engine/VeltoSprite/TSprite.hpp"

class TScanArea;

// An enemy ship of a formation sent by the enemy series. Its type (EnemyShipType) picks the picture,
// hit points, score and gun; its level (0 .. 4) the picture's tile and how long it waits between
// shots; its movement kind (MovementKind) how it flies (see Behave). It lives until TakeDamage kills it: by
// the player's bullets, a ramming, the shield, or leaving the bottom edge; each death counts the ship out of
// the series' ShipCount once.
class TEnemyShip : public TSprite {
public:
    // centreX, centreY: where the ship's centre starts. The movement parameters are copied from
    // Form1.ShipParams[slot]; depthOffset is added to Depth by the kinds 5, 7, 10 and 11. Kinds 10 .. 12
    // create their sensor. Draws from Random: the fire period, the aim sector, and for kinds 7, 9
    // and 12 the random walk's first period.
    TEnemyShip(TVeltoSprite& engine, double centreX, double centreY, int shipType, int level, int movement,
               int slot, double depthOffset);

    // One frame: fly (or sink once the stage has run out), retire below the screen, maybe fire.
    void Move(float delta) override;
    // Rammed by the player, touched by the shield or hit by a player bullet.
    void OnCollision(TSprite& other, int hitX, int hitY) override;

    // One frame of the movement kind.
    void Behave();
    // Loses amount hit points; the last ones kill the ship (with an explosion and a sound only on
    // screen) and count it out of the series. A ship already dead takes no more damage.
    void TakeDamage(int amount);
    // One shot of the type's gun.
    void Fire();

    // Random-walk direction of the kinds 7, 9 and 12: 0 right, 1 left, 2 down, 3 up.
    int Turn = 0;
    int Tick = 1;
    int ScoreValue = 0;
    // Which of two guns fires next (types 0 and 3).
    bool GunToggle = false;
    int HP = 0;
    // Frames that must pass before the ship may fire.
    int FirePeriod = 0;
    int ShipType = 0;
    // Frames since the last shot.
    int FireCounter = 0;
    // Type 1's aim, 0 (player far right) .. 3 (player far left).
    int AimSector = 0;
    int Movement = 0;
    double SpeedY = 0;
    double SpeedX = 0;
    double Range = 0;
    double Depth = 0;
    // Phase counter (kinds 1 .. 3) or random-walk period (kinds 7, 9, 12).
    int Phase = 0;
    double Amp = 0;
    // true = moving towards larger X.
    bool Dir = false;
    // The movement kind has reached its second phase.
    bool Started = false;
    // The sensor of the dodging kinds 10 .. 12, owned by the engine; killed with the ship.
    TScanArea* ScanArea = nullptr;
    double DodgeSpeed = 0;
    double DepthOffset = 0;

private:
    void ShiftX(double dx);
    void ShiftY(double dy);
    // X + v when Dir, else X - v.
    void ShiftByDir(double v);
    void Drift(double scrollDX);
    void StrafeAndDodge(double scrollDX, bool holdAtDepth);
    void CentreSensor();
    void BandRule();
    void RandomWalkStep();
    void NextWalkTurn(int periodRange, int turns);
    void Dodge(double sidestep);
};

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Core/Random.hpp"
#include "game/enemies/MovementKind.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TScanArea.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameGlobals.hpp"

// The thirteen movement kinds. Every step that changes X or Y stores it at once, so the later steps
// of the same frame see the new position; the order of the steps is the ships' flight.

void TEnemyShip::ShiftX(double dx) {
    SetX(static_cast<float>(X() + dx));
}

void TEnemyShip::ShiftY(double dy) {
    SetY(static_cast<float>(Y() + dy));
}

void TEnemyShip::ShiftByDir(double v) {
    ShiftX(Dir ? v : -v);
}

// The formation's slow sideways drift, then the world's shift.
void TEnemyShip::Drift(double scrollDX) {
    ShiftX(SpeedX);
    ShiftX(scrollDX);
}

void TEnemyShip::Behave() {
    const double scrollDX = WorldScroll().DX;
    switch (Movement) {
        case MovementKind::Straight:
            // Straight descent with drift.
            ShiftY(SpeedY);
            Drift(scrollDX);
            break;
        case MovementKind::SineWeave:
            // Sine weave of 360 frames, which starts when the ship comes on screen.
            if (Y() > 0)
                Phase = Phase + 1;
            ShiftY(SpeedY);
            Drift(scrollDX);
            ShiftByDir(Amp * std::sin(Phase * std::numbers::pi / 180.0));
            break;
        case MovementKind::FadingSwerve:
            // A swerve below Depth that fades out; its whole sideways travel approaches 50 x Amp.
            if (Y() > Depth)
                Phase = Phase + 1;
            ShiftY(SpeedY);
            Drift(scrollDX);
            if (Y() > Depth) {
                const double t = Phase / 100.0;
                ShiftByDir(Amp / (std::numbers::pi * (t * t + 1)));
            }
            break;
        case MovementKind::BrakeAndDive:
            // Below Depth the ship brakes and climbs while t < 0, then dives ever faster.
            if (Started)
                Phase = Phase + 1;
            if (Y() > Depth)
                Started = true;
            ShiftY(SpeedY);
            Drift(scrollDX);
            if (Started) {
                const double t = Phase / 100.0 - Amp;
                SetY(static_cast<float>(Y() - (0.01 * t * t - 4 * t) / 3));
                ShiftByDir(0.2);
            }
            break;
        case MovementKind::StrafeThenLeave:
            // Strafe at Depth until Amp has run past Range, then go on down at twice the sideways speed.
            if (Y() > Depth)
                Started = true;
            ShiftY(SpeedY);
            ShiftX(scrollDX);
            if (Started) {
                ShiftY(-SpeedY);
                if (Dir) {
                    if (X() + SpeedX < 750)
                        ShiftX(SpeedX);
                } else {
                    if (X() - SpeedX > 50)
                        ShiftX(-SpeedX);
                }
                if (X() > 700)
                    Dir = false;
                if (X() < 50)
                    Dir = true;
                Amp = Amp + SpeedX;
                if (std::abs(Amp) > Range) {
                    ShiftY(SpeedY);
                    ShiftByDir(SpeedX);
                }
            }
            break;
        case MovementKind::Strafe:
            // Strafe at its depth for ever.
            if (Y() > Depth + DepthOffset) {
                Started = true;
                SpeedY = 0;
            }
            ShiftY(SpeedY);
            ShiftX(scrollDX);
            if (Started) {
                ShiftByDir(SpeedX);
                if (X() > 700)
                    Dir = false;
                if (X() < 50)
                    Dir = true;
                Amp = Amp + SpeedX;
            }
            break;
        case MovementKind::PickBelowDepth:
            // Descend, then become one of the kinds 1 .. 5 from the next frame on. Dir stays what the
            // slot held when the ship was made.
            ShiftY(SpeedY);
            Drift(scrollDX);
            if (Y() > Depth) {
                Movement = Random(5) + 1;
                if (Movement <= MovementKind::BrakeAndDive) {
                    Amp = Random(20) / 10.0;
                } else {
                    Amp = Random(200) + 200;
                }
            }
            break;
        case MovementKind::Jitter:
            // Stop at the depth and jitter sideways.
            ShiftX(scrollDX);
            ShiftY(SpeedY);
            ShiftX(SpeedX);
            if (Y() > Depth + DepthOffset) {
                SpeedY = 0;
                SpeedX = 0;
            }
            if (X() > 750) {
                ShiftX(-Amp);
            } else if (X() < 50) {
                ShiftX(Amp);
            }
            if (50 < X() && X() < 750) {
                if (Turn == 0)
                    ShiftX(Amp);
                if (Turn == 1)
                    ShiftX(-Amp);
            }
            NextWalkTurn(100, 2);
            break;
        case MovementKind::Follow:
            // Stop at the depth and follow the player's centre.
            if (Y() > Depth) {
                Started = true;
                SpeedY = 0;
            }
            ShiftY(SpeedY);
            ShiftX(scrollDX);
            if (Started && Game.Player) {
                const double mine = X() + Width() / 2.0;
                const double players = Game.Player->X() + Game.Player->Width() / 2.0;
                if (players > mine)
                    ShiftX(SpeedX);
                if (players < mine)
                    ShiftX(-SpeedX);
            }
            break;
        case MovementKind::BandWalk:
            // Random walk in the band Range pixels deep below Depth.
            ShiftX(scrollDX);
            BandRule();
            if (X() > 750) {
                ShiftX(-Amp);
            } else if (X() < 50) {
                ShiftX(Amp);
            }
            RandomWalkStep();
            NextWalkTurn(200, 4);
            break;
        case MovementKind::StrafeAndDodge:
            // Stop at the depth, strafe and dodge.
            StrafeAndDodge(scrollDX, true);
            break;
        case MovementKind::BobAndDodge:
            // Bob in the band below the depth, strafe and dodge.
            StrafeAndDodge(scrollDX, false);
            break;
        case MovementKind::BandWalkAndDodge:
            // Random walk in the band, thrown back harder from the sides, and dodge.
            CentreSensor();
            ShiftX(scrollDX);
            BandRule();
            if (X() > 750) {
                ShiftX(-2 * Amp);
            } else if (X() < 50) {
                ShiftX(2 * Amp);
            }
            RandomWalkStep();
            NextWalkTurn(200, 4);
            Dodge(2.4);
            break;
        default:
            break;
    }
}

// Kinds 10 and 11. holdAtDepth: kind 10 stops at its depth; kind 11 only starts there and then bobs
// between the depth and Range pixels below it.
void TEnemyShip::StrafeAndDodge(double scrollDX, bool holdAtDepth) {
    CentreSensor();
    if (Y() > Depth + DepthOffset) {
        Started = true;
        if (holdAtDepth)
            SpeedY = 0;
    }
    ShiftY(SpeedY);
    ShiftX(scrollDX);
    if (!holdAtDepth && Started) {
        Amp = Amp + SpeedY;
        if (Amp > Range || Amp < 0)
            SpeedY = -SpeedY;
    }
    // The strafe runs from the start, before the depth is reached.
    if (Dir) {
        if (X() + SpeedX < 760)
            ShiftX(SpeedX);
    } else {
        if (X() - SpeedX > 0)
            ShiftX(-SpeedX);
    }
    if (X() > 750)
        Dir = false;
    if (X() < 50)
        Dir = true;
    Dodge(2.0);
}

void TEnemyShip::CentreSensor() {
    if (!ScanArea)
        return;
    ScanArea->SetX(static_cast<float>(X() + Width() / 2.0 - ScanArea->Width() / 2.0));
    ScanArea->SetY(static_cast<float>(Y() + Height() / 2.0 - ScanArea->Height() / 2.0));
}

// Kinds 9 and 12: sink to Depth, climb back when below the band.
void TEnemyShip::BandRule() {
    if (Y() < Depth) {
        ShiftY(SpeedY);
    } else if (Y() > Depth + Range) {
        ShiftY(-SpeedY);
    }
}

// One step of the random walk, only inside the band and the screen's width.
void TEnemyShip::RandomWalkStep() {
    if (!(Depth < Y() && Y() < Depth + Range && 0 < X() && X() < 800))
        return;
    switch (Turn) {
        case 0:
            ShiftX(Amp);
            break;
        case 1:
            ShiftX(-Amp);
            break;
        case 2:
            ShiftY(Amp);
            break;
        case 3:
            ShiftY(-Amp);
            break;
        default:
            break;
    }
}

// Every Phase frames the walk draws a new period (1 .. periodRange) and then a new direction.
void TEnemyShip::NextWalkTurn(int periodRange, int turns) {
    Tick = Tick + 1;
    if (Phase != 0 && Tick % Phase == 0) {
        Phase = Random(periodRange) + 1;
        Tick = 1;
        Turn = Random(turns);
    }
}

// The sensor's alarm pushes the ship away from the bullet's side; the push decays by 0.2 a frame
// before it moves the ship, so the first sidestep is already 0.2 short of the speed.
void TEnemyShip::Dodge(double sidestep) {
    if (!ScanArea)
        return;
    if (ScanArea->Dodge == 1)
        DodgeSpeed = sidestep;
    if (ScanArea->Dodge == -1)
        DodgeSpeed = -sidestep;
    if (DodgeSpeed > 0) {
        DodgeSpeed = std::max(0.0, DodgeSpeed - 0.2);
    } else if (DodgeSpeed < 0) {
        DodgeSpeed = std::min(0.0, DodgeSpeed + 0.2);
    }
    if (0 < X() && X() < 750)
        ShiftX(DodgeSpeed);
    ScanArea->Dodge = 0;
}

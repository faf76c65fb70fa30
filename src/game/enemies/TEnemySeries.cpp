/*
 * Sends enemy formations. Move calls SpawnFormation once ShipCount is back to zero and the stage
 * has distance left. SpawnFormation rolls a formation, a centre X and one movement kind, and fills
 * Form1.ShipParams before any ship is built. Each ship then reads its slot from there, with its
 * own type and level. The Random draws run in a fixed order, so the same generator state gives the
 * same waves. Dying ships lower ShipCount, which reopens the gate.
 */
#include "game/enemies/TEnemySeries.hpp"

#include <cassert>

#include "engine/Core/Random.hpp"
#include "game/enemies/Formations.hpp"
#include "game/enemies/MovementKind.hpp"
#include "game/enemies/MovementRoll.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

TEnemySeries::TEnemySeries(TVeltoSprite& engine) : TSprite(engine) {
    ShipCount = 0;
    Formation = 0;
}

void TEnemySeries::Move(float) {
    const TPlayer* player = Game.Player;
    // Waits until every ship of the last formation has been counted out; with no player, nothing
    // is sent.
    if (ShipCount == 0 && player && player->Distance < player->StageLength)
        SpawnFormation();
}

int TEnemySeries::RollFormation() {
    return Random(Game.Player->FormationRange);
}

int TEnemySeries::RollShipType() {
    return Random(Game.Player->ShipTypeRange);
}

int TEnemySeries::RollLevel() {
    return Random(Game.Player->LevelRange);
}

void TEnemySeries::SpawnFormation() {
    Formation = RollFormation();
    // Checks that FormationRange keeps the roll inside Formations; without asserts, at() below
    // throws std::out_of_range instead.
    assert(Formation >= 0 && Formation < static_cast<int>(Formations.size()));
    const int x0 = Random(700) + 50;
    const TFormation& formation = Formations.at(static_cast<size_t>(Formation));
    // Must hold the formation's size before ChooseMovement, since FillShipParams fills only the
    // first ShipCount slots. It is added rather than set, though Move only calls this at zero.
    ShipCount = ShipCount + formation.Count;
    const TKindList kinds = ChooseMovement(x0);
    for (int slot = 0; slot < formation.Count; ++slot) {
        const TFormationSlot& place = formation.Slots[static_cast<size_t>(slot)];
        // Type before level, slot by slot.
        const int shipType = RollShipType();
        const int level = RollLevel();
        new TEnemyShip(Engine(), x0 + place.OffsetX, place.StartY, shipType, level,
                       kinds[static_cast<size_t>(slot)], slot, place.DepthOffset);
    }
}

TEnemySeries::TKindList TEnemySeries::ChooseMovement(int x0) {
    // One draw per formation, so every ship in it shares the kind.
    const int m = Random(1001);
    const int kind = MovementKindFor(m, Game.Form1->SeriesBand1, Game.Form1->SeriesBand2);
    // Zero-initialised, so slots past ShipCount read 0.
    TKindList kinds{};
    FillShipParams(kind, x0, kinds);
    return kinds;
}

// The Random draws run in a fixed order: SpeedY, then the values the whole formation shares, then
// slot by slot the slot's own values in the order written below. Fields a kind leaves alone keep
// what an earlier formation put there.
void TEnemySeries::FillShipParams(int kind, int x0, TKindList& kinds) {
    // A slow drift that would bring the ship into X 400 .. 499 after 600 frames, unless the first
    // roll is at most limit.
    auto drift = [x0](int limit) { return Random(20) <= limit ? 0.0 : (Random(100) + 400 - x0) / 600.0; };
    // A centre right of X 400 gives Dir true, towards larger X, to the kinds that take dirSide.
    const bool dirSide = x0 > 400;

    // SpeedY is drawn first for every kind, even an unknown one. For example, a roll of 7 gives (7
    // + 5) / 10 = 1.2.
    const double speedY = (Random(10) + 5) / 10.0;
    double speedX = 0;
    double amp = 0;
    double depth = 0;
    switch (kind) {
        case MovementKind::Straight:
            // A first roll of 13 or less gives no sideways speed. Otherwise, with x0 = 100 and a
            // second roll of 50, (50 + 400 - 100) / 600 ≈ 0.58 pixels per frame, reaching X 450
            // after 600 frames.
            speedX = drift(13);
            break;
        case MovementKind::SineWeave:
            speedX = drift(5);
            amp = Random(20) / 10.0;
            break;
        case MovementKind::FadingSwerve:
            speedX = drift(5);
            amp = Random(30) / 10.0;
            break;
        case MovementKind::BrakeAndDive:
            speedX = drift(5);
            break;
        case MovementKind::Strafe:
            // Strafe draws its depth once here, so all its slots share it; StrafeThenLeave draws
            // one per slot.
            speedX = (Random(15) + 5) / 10.0;
            depth = Random(200);
            break;
        case MovementKind::PickBelowDepth:
            speedX = drift(10);
            break;
        case MovementKind::Jitter:
        case MovementKind::BandWalk:
        case MovementKind::StrafeAndDodge:
        case MovementKind::BobAndDodge:
        case MovementKind::BandWalkAndDodge:
            speedX = (Random(15) + 5) / 10.0;
            break;
        case MovementKind::Follow:
            speedX = (Random(10) + 2) / 10.0;
            break;
        default:
            break;
    }

    auto& slots = Game.Form1->ShipParams;
    // Per-slot draws run slot by slot, so slot 0's values come before slot 1's.
    for (int slot = 0; slot < ShipCount && slot < static_cast<int>(slots.size()); ++slot) {
        TShipParams& p = slots[static_cast<size_t>(slot)];
        kinds[static_cast<size_t>(slot)] = kind;
        p.SpeedY = speedY;
        switch (kind) {
            case MovementKind::Straight:
                p.SpeedX = speedX;
                p.Range = 400;
                p.Depth = 300;
                break;
            case MovementKind::SineWeave:
                p.SpeedX = speedX;
                p.Amp = amp;
                p.Range = 400;
                p.Depth = 300;
                p.Dir = Random(20) > 10;
                break;
            case MovementKind::FadingSwerve:
                p.SpeedX = speedX;
                p.Amp = amp;
                p.Range = 400;
                p.Depth = Random(300);
                p.Dir = Random(20) > 10;
                break;
            case MovementKind::BrakeAndDive:
                p.SpeedX = speedX;
                p.Range = 400;
                p.Depth = Random(200);
                p.Dir = Random(20) > 10;
                p.Amp = Random(20) / 10.0;
                break;
            // StrafeThenLeave has no shared values, so speedX goes unused and each slot draws its
            // own speed, depth and range.
            case MovementKind::StrafeThenLeave:
                p.SpeedX = (Random(6) + 2) / 10.0;
                p.Depth = Random(300);
                p.Range = Random(200) + 200;
                p.Dir = dirSide;
                p.Amp = 0;
                break;
            case MovementKind::Strafe:
                p.SpeedX = speedX;
                p.Depth = depth;
                p.Range = Random(200) + 200;
                p.Dir = dirSide;
                p.Amp = 0;
                break;
            case MovementKind::PickBelowDepth:
                // Dir is left as the slot had it: the kind the ship turns into later reads it.
                p.SpeedX = speedX;
                p.Range = 400;
                p.Depth = Random(250);
                break;
            case MovementKind::Jitter:
            case MovementKind::BandWalk:
            case MovementKind::BandWalkAndDodge:
                p.SpeedX = speedX;
                p.Depth = Random(kind == MovementKind::Jitter ? 200 : 100);
                // A roll of 3 gives 0.8.
                p.Amp = Random(10) / 10.0 + 0.5;
                p.Range = Random(200) + 100;
                p.Dir = dirSide;
                break;
            case MovementKind::Follow:
                p.SpeedX = speedX;
                p.Depth = Random(300);
                p.Range = Random(200) + 200;
                p.Dir = dirSide;
                p.Amp = 0;
                break;
            case MovementKind::StrafeAndDodge:
            case MovementKind::BobAndDodge:
                p.SpeedX = speedX;
                p.Depth = Random(70);
                p.Range = Random(100) + 20;
                p.Dir = dirSide;
                p.Amp = 0;
                break;
            // An unknown kind still sets kinds[slot] and SpeedY, but leaves the slot's other
            // fields as an earlier formation set them.
            default:
                break;
        }
    }
}

#include "game/enemies/TEnemyShip.hpp"

#include "engine/Core/Random.hpp"
#include "game/enemies/EnemyBulletType.hpp"
#include "game/enemies/EnemyShipType.hpp"
#include "game/enemies/MovementKind.hpp"
#include "game/enemies/TEnemySeries.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/feedback/PlayCues.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/ShipDamage.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TScanArea.hpp"
#include "game/player/WeaponDamage.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

struct TShipType {
    const char* Image;
    const char* Name;
    int HP;
    int ScoreValue;
};

// By EnemyShipType. The picture and the sprite name differ on purpose for the twin, aimed and heavy
// twin guns.
constexpr TShipType kShipTypes[] = {
    {"enemyship4", "enemyship1", 10, 50},
    {"enemyship1", "enemyship2", 30, 100},
    {"enemyship3", "enemyship3", 45, 150},
    {"enemyship2", "enemyship4", 60, 200},
};

// Every enemy gun fires at speed 2.
constexpr double kBulletSpeed = 2;

bool IsDodger(int movement) {
    return movement >= MovementKind::StrafeAndDodge && movement <= MovementKind::BandWalkAndDodge;
}

}  // namespace

// The creation steps in their order; the Random draws among them are part of a replayable run.
TEnemyShip::TEnemyShip(TVeltoSprite& engine, double centreX, double centreY, int shipType, int level,
                       int movement, int slot, double depthOffset)
    : TSprite(engine) {
    SetFrame(level);
    FirePeriod = Random(70) + 70 * (4 - level) + 200;
    Collidable = true;
    PixelCheck = true;
    Phase = 0;
    SetZ(120);
    GunToggle = false;
    ShipType = shipType;
    AimSector = Random(4);

    DepthOffset = depthOffset;
    const TShipParams& params = Game.Form1->ShipParams.at(static_cast<size_t>(slot));
    SpeedY = params.SpeedY;
    SpeedX = params.SpeedX;
    Range = params.Range;
    Depth = params.Depth;
    Amp = params.Amp;
    Dir = params.Dir;
    Tick = 1;
    Movement = movement;
    Started = false;

    if (shipType >= EnemyShipType::TwinGun && shipType <= EnemyShipType::HeavyTwinGun) {
        const TShipType& type = kShipTypes[shipType];
        SetSpriteImage(*this, type.Image);
        SetName(type.Name);
        HP = type.HP;
        ScoreValue = type.ScoreValue;
        if (shipType == EnemyShipType::AimedGun)
            AimSector = 1;
        if (shipType >= EnemyShipType::SpreadGun)
            AimSector = 0;
    }

    // The sensor starts around the ship's default corner (0, 0); the first Behave centres it.
    if (IsDodger(movement))
        ScanArea = new TScanArea(engine, X() + Width() / 2.0, Y() + Height() / 2.0, 0);
    if (movement == MovementKind::BandWalk || movement == MovementKind::BandWalkAndDodge)
        Phase = Random(200) + 1;
    if (movement == MovementKind::Jitter)
        Phase = Random(100) + 1;

    SetX(static_cast<float>(centreX - Width() / 2.0));
    SetY(static_cast<float>(centreY - Height() / 2.0));
}

void TEnemyShip::Move(float) {
    // Once the stage has run out every ship gives up its kind and sinks off the screen, still firing.
    const TPlayer* player = Game.Player;
    if (player && player->Distance >= player->StageLength) {
        ShiftY(1);
        ShiftX(WorldScroll().DX);
    } else {
        Behave();
    }
    // Below the screen: retired without a flash (200 exceeds every type's hit points).
    if (Y() > 600)
        TakeDamage(200);

    FireCounter = FireCounter + 1;
    if (FireCounter > FirePeriod && Random(100) > 60) {
        Fire();
        FireCounter = 0;
    }
}

void TEnemyShip::OnCollision(TSprite& other, int hitX, int hitY) {
    if (auto* player = dynamic_cast<TPlayer*>(&other)) {
        if (Game.Blinking)
            return;
        // Ramming scores double and always destroys the ship.
        Game.Score = Game.Score + 2 * ScoreValue;
        CuePoints(X() + Width() / 2.0, Y() + Height() / 2.0, 2 * ScoreValue);
        player->TakeDamage(ShipDamage::EnemyRam);
        TakeDamage(100);
        ExplosionAt(0, X() + hitX, Y() + hitY);
        return;
    }
    if (dynamic_cast<TPlayerShield*>(&other)) {
        Game.Score = Game.Score + ScoreValue;
        CuePoints(X() + Width() / 2.0, Y() + Height() / 2.0, ScoreValue);
        TakeDamage(100);
        return;
    }
    if (dynamic_cast<TPlayerPula*>(&other)) {
        const int damage = PlayerBulletDamage(Game.WeaponLevel);
        if (damage == 0)
            return;
        // The score goes with the hit that kills.
        if (HP - damage <= 0) {
            Game.Score = Game.Score + ScoreValue;
            CuePoints(X() + Width() / 2.0, Y() + Height() / 2.0, ScoreValue);
        }
        TakeDamage(damage);
    }
}

void TEnemyShip::TakeDamage(int amount) {
    // A ship is counted out of its formation once: a ship killed earlier in the frame that then
    // sinks below the screen in its last move must not lower ShipCount again, or the series would
    // never send another formation.
    if (Dead())
        return;
    if (HP - amount > 0) {
        HP = HP - amount;
        return;
    }
    // Only a death with the ship's corner on the screen is seen and heard.
    if (0 < Y() && Y() < 600 && 0 < X() && X() < 800) {
        ExplosionAt(0, X() + Width() / 2, Y() + Height() / 2);
        PlayGameSound("enemydeath", X() + Width() / 2);
    }
    if (IsDodger(Movement) && ScanArea)
        ScanArea->Kill();
    Kill();
    if (TEnemySeries* series = Game.Form1->Series)
        series->ShipCount = series->ShipCount - 1;
}

void TEnemyShip::Fire() {
    const double w = Width();
    const double h = Height();
    TVeltoSprite& engine = Engine();
    switch (ShipType) {
        case EnemyShipType::TwinGun:
            // Twin gun, left and right in turn.
            PlayGameSound("enemyshot", X() + w / 2);
            if (GunToggle) {
                new TFortPula(engine, X() + w / 2 - 20, Y() + h - 10, -95, kBulletSpeed,
                              EnemyBulletType::Plain);
                GunToggle = false;
            } else {
                new TFortPula(engine, X() + w / 2 + 10, Y() + h - 10, -85, kBulletSpeed,
                              EnemyBulletType::Plain);
                GunToggle = true;
            }
            break;
        case EnemyShipType::AimedGun: {
            // Aimed single shot; straight above the player it keeps its last sector.
            PlayGameSound("enemyshot", X() + w / 2);
            const double d = Game.Player ? X() - Game.Player->X() : 0;
            if (d > 0)
                AimSector = 2;
            if (d > 100)
                AimSector = 3;
            if (d < 0)
                AimSector = 1;
            if (d < -100)
                AimSector = 0;
            const double y = Y() + h - 25;
            switch (AimSector) {
                case 0:
                    new TFortPula(engine, X() + w / 2 + 25, y, -60, kBulletSpeed, EnemyBulletType::Strong);
                    break;
                case 1:
                    new TFortPula(engine, X() + w / 2 + 25, y, -75, kBulletSpeed, EnemyBulletType::Plain);
                    break;
                case 2:
                    new TFortPula(engine, X() + w / 2 - 25, y, -105, kBulletSpeed, EnemyBulletType::Plain);
                    break;
                case 3:
                    new TFortPula(engine, X() + w / 2 - 25, y, -120, kBulletSpeed, EnemyBulletType::Strong);
                    break;
                default:
                    break;
            }
            break;
        }
        case EnemyShipType::SpreadGun:
            // Three-shot spread.
            PlayGameSound("enemyshot", X() + w / 2);
            for (double heading : {-70.0, -90.0, -110.0})
                new TFortPula(engine, X() + w / 2, Y() + h - 25, heading, kBulletSpeed,
                              EnemyBulletType::Strong);
            break;
        case EnemyShipType::HeavyTwinGun:
            // Heavy twin gun with blinking shells.
            PlayGameSound("shot2", X() + w / 2);
            if (GunToggle) {
                new TFortPula(engine, X() + w / 2 - 30, Y() + h - 35, -93, kBulletSpeed,
                              EnemyBulletType::Blinking);
                GunToggle = false;
            } else {
                new TFortPula(engine, X() + w / 2 + 50, Y() + h - 35, -87, kBulletSpeed,
                              EnemyBulletType::Blinking);
                GunToggle = true;
            }
            break;
        default:
            break;
    }
}

#include "game/enemies/TFortPula.hpp"

#include <cmath>
#include <numbers>

#include "game/enemies/BulletTargets.hpp"
#include "game/enemies/EnemyBulletType.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/ShipDamage.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

struct TFortPulaType {
    const char* Image;
};

// By EnemyBulletType; what each does to the ship is in ShipDamage.
constexpr TFortPulaType kTypes[] = {
    {"enemyshot1"},
    {"enemyshot2"},
    {"enemyshot3"},
};

const TFortPulaType* TypeData(int bulletType) {
    if (bulletType < EnemyBulletType::Plain || bulletType > EnemyBulletType::Blinking)
        return nullptr;
    return &kTypes[bulletType];
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

TFortPula::TFortPula(TVeltoSprite& engine, double x, double y, double heading, double speed, int bulletType)
    : TSprite(engine) {
    if (const TFortPulaType* data = TypeData(bulletType))
        SetSpriteImage(*this, data->Image);
    BulletType = bulletType;
    BlinkCounter = 0;
    SetName("fortpula");
    SetFrame(0);
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(120);
    Velocity = 2 * speed;
    Heading = heading;
    // The picture points along the path.
    Angle = static_cast<float>(90 - heading);
}

void TFortPula::Move(float) {
    if (BulletType == EnemyBulletType::Blinking) {
        BlinkCounter = BlinkCounter + 1;
        if (BlinkCounter % 10 == 0)
            SetFrame(Frame() == 0 ? 1 : 0);
    }
    // The bullet falls with the ground as well as along its heading.
    const TWorldScroll scroll = WorldScroll();
    SetY(static_cast<float>(Y() - std::sin(Radians(Heading)) * Velocity + scroll.Speed));
    SetX(static_cast<float>(X() + std::cos(Radians(Heading)) * Velocity));
    SetX(static_cast<float>(X() + scroll.DX));
    if (Y() < -10 || X() > 800 || Y() > 600 || X() < -10)
        Kill();
}

void TFortPula::OnCollision(TSprite& other, int hitX, int hitY) {
    // Meteorites swallow enemy fire without a flash.
    if (ClassifyBulletTarget(other) == TBulletTarget::Meteorite) {
        Kill();
        return;
    }
    if (auto* player = dynamic_cast<TPlayer*>(&other); player && !Game.Blinking) {
        ExplosionAt(1, X() + hitX, Y() + hitY);
        // A number that is no bullet type does no damage, and the ship is not hit at all.
        if (TypeData(BulletType))
            player->TakeDamage(ShipDamage::EnemyBullet(BulletType));
        Kill();
    }
    if (dynamic_cast<TPlayerShield*>(&other)) {
        ExplosionAt(1, X() + hitX, Y() + hitY);
        Kill();
    }
}

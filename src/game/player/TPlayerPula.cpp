/*
 * Creates and flies the player's bullets: the constructor takes picture and speed from a table by
 * kind, Move steps along the heading plus the world's sideways shift, and OnCollision lets the
 * target classifier decide between passing, stopping and exploding.
 */
#include "game/player/TPlayerPula.hpp"

#include <cmath>
#include <numbers>

#include "game/enemies/BulletTargets.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/PlayerBulletKind.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"

namespace {

// Picture, speed and the explosion a hit makes, by PlayerBulletKind.
struct TBulletKind {
    const char* Image;
    double Speed;
    int ExplosionKind;
};

// Rows run from Light to Heavy and are found by kind minus PlayerBulletKind::Light.
constexpr TBulletKind kKinds[] = {
    {"playerpula", 10, 7},
    {"playerpula2", 15, 1},
    {"playerpula3", 7, 6},
};

// Null for any kind outside that range, so callers skip the picture, speed and explosion instead
// of reading past the table.
const TBulletKind* KindData(int kind) {
    if (kind < PlayerBulletKind::Light || kind > PlayerBulletKind::Heavy)
        return nullptr;
    return &kKinds[kind - PlayerBulletKind::Light];
}

}  // namespace

TPlayerPula::TPlayerPula(TVeltoSprite& engine, double x, double y, int kind, double heading)
    : TSprite(engine) {
    SetName("playerpula");
    SetFrame(0);
    Collidable = true;
    PixelCheck = true;
    Heading = heading;
    Angle = static_cast<float>(heading);
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(120);
    if (const TBulletKind* data = KindData(kind)) {
        SetSpriteImage(*this, data->Image);
        Speed = data->Speed;
    }
    Kind = kind;
    m_counter = 0;
}

void TPlayerPula::Move(float) {
    // The heavy gun's plasma flickers between its two frames; the first move already shows frame 1.
    if (Kind == PlayerBulletKind::Heavy) {
        if (m_counter % 10 == 0) {
            SetFrame(Frame() == 1 ? 0 : 1);
            m_counter = 0;
        }
        m_counter = m_counter + 1;
    }
    // Heading 0 gives cos 1 and sin 0, so a bullet of speed 10 rises 10 pixels a frame with no
    // sideways motion.
    const double radians = Heading * std::numbers::pi / 180.0;
    SetY(static_cast<float>(Y() - std::cos(radians) * Speed));
    SetX(static_cast<float>(X() + std::sin(radians) * Speed));
    SetX(static_cast<float>(X() + WorldScroll().DX));
    if (Y() < -10)
        Kill();
}

void TPlayerPula::OnCollision(TSprite& other, int, int) {
    const TBulletTarget target = ClassifyBulletTarget(other);
    if (target == TBulletTarget::None)
        return;
    // Only a solid target explodes; other stopping targets remove the bullet silently.
    if (target == TBulletTarget::Solid) {
        if (const TBulletKind* data = KindData(Kind))
            ExplosionAt(data->ExplosionKind, X(), Y());
    }
    Kill();
}

#include "TAutopilot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TPriz.hpp"
#include "game/player/TScanArea.hpp"

namespace {

// How far ahead each key combination is followed, and in steps of how many frames.
constexpr int kHorizon = 60;
constexpr int kStep = 2;
// The ship's speeds under the keys and its sink towards the 570 line (pixels per frame).
constexpr float kSideSpeed = 2;
constexpr float kUpDownSpeed = 1;
constexpr float kSink = 0.07f;
constexpr float kFloor = 570;
// Closer than this to something harmful counts as a hit; up to kComfort it is merely uncomfortable.
constexpr float kMargin = 6;
constexpr float kComfort = 70;

enum class TRole { Ignore, Hazard, Ship, Prize };

// What a sprite means to the pilot. Only collidable sprites can touch the ship; of those, the ship's
// own side, the prizes and the invisible helpers are safe, and everything else — enemy ships, their
// bullets and whatever else the stage brings — is taken as harmful.
TRole RoleOf(const TSprite& sprite) {
    if (sprite.Dead() || !sprite.Collidable)
        return TRole::Ignore;
    if (dynamic_cast<const TPriz*>(&sprite))
        return TRole::Prize;
    if (dynamic_cast<const TEnemyShip*>(&sprite))
        return TRole::Ship;
    if (dynamic_cast<const TPlayer*>(&sprite) || dynamic_cast<const TPlayerShield*>(&sprite) ||
        dynamic_cast<const TPlayerPula*>(&sprite) || dynamic_cast<const TScanArea*>(&sprite) ||
        dynamic_cast<const TLastWall*>(&sprite) || dynamic_cast<const TCursor*>(&sprite))
        return TRole::Ignore;
    return TRole::Hazard;
}

// A sprite's box now and its own movement per frame (the world's sideways shift taken out, which
// the ship's path accounts for).
struct TMover {
    float Left, Top, Width, Height;
    float VX, VY;
    TRole Role;
};

// The ship's path under one key combination, frame by frame as the game moves it: its screen
// position, its TravelX, and how far the world has shifted the other way under it.
struct TShipPath {
    float ScreenX, Travel, Shift, Y;
};

void StepShip(TShipPath& p, const TAutopilotKeys& keys, float width, float height, float deadZone) {
    if (keys.Horizontal != 0) {
        const bool canMove = keys.Horizontal > 0 ? p.ScreenX + width < 800 : p.ScreenX > 0;
        if (canMove) {
            const float step = kSideSpeed * static_cast<float>(keys.Horizontal);
            if (-deadZone < p.Travel && p.Travel <= deadZone) {
                p.Shift += step;
            } else {
                p.ScreenX += step;
            }
            p.Travel += step;
        }
    }
    if (p.Y + height < kFloor)
        p.Y += kSink;
    if (keys.Vertical < 0 && p.Y > 0)
        p.Y -= kUpDownSpeed;
    if (keys.Vertical > 0 && p.Y + height < kFloor)
        p.Y += kUpDownSpeed;
}

// Gap between two boxes (0 when they overlap).
float Gap(float l1, float t1, float w1, float h1, float l2, float t2, float w2, float h2) {
    const float dx = std::max({0.0f, l2 - (l1 + w1), l1 - (l2 + w2)});
    const float dy = std::max({0.0f, t2 - (t1 + h1), t1 - (t2 + h2)});
    return std::hypot(dx, dy);
}

}  // namespace

TAutopilot::TAutopilot(uint64_t seed) : m_random(seed) {}

const TAutopilot::TSeen* TAutopilot::Nearest(const TSeen& now, float shift) const {
    constexpr float kFarthest = 24;
    const TSeen* nearest = nullptr;
    float nearestDistance = kFarthest;
    for (const TSeen& before : m_seen) {
        if (before.Type != now.Type || before.Width != now.Width || before.Height != now.Height)
            continue;
        const float distance = std::hypot(now.X - before.X - shift, now.Y - before.Y);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &before;
        }
    }
    return nearest;
}

// splitmix64: small, fast and the same everywhere.
uint64_t TAutopilot::NextRandom() {
    uint64_t z = (m_random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

TAutopilotKeys TAutopilot::Decide(const TVeltoSprite& sprites, const TPlayer& ship) {
    // The world's shift this frame was added to every world object's X; the rest is its own motion.
    const float shift = static_cast<float>(ship.ScrollDX);
    std::vector<TMover> movers;
    std::vector<TSeen> seen;
    for (const TSprite* sprite : sprites.SpriteList()) {
        const TRole role = RoleOf(*sprite);
        if (role == TRole::Ignore)
            continue;
        const TSeen now{&typeid(*sprite), sprite->X(), sprite->Y(), sprite->Width(), sprite->Height()};
        TMover m{now.X, now.Y, static_cast<float>(now.Width), static_cast<float>(now.Height), 0, 1, role};
        // Sprites are told apart by kind, size and nearness rather than by address, which a new sprite
        // may reuse: that would depend on the allocator and break the replay. One not found is taken
        // to fall with the ground.
        if (const TSeen* before = Nearest(now, shift)) {
            m.VX = now.X - before->X - shift;
            m.VY = now.Y - before->Y;
        }
        seen.push_back(now);
        movers.push_back(m);
    }
    m_seen = std::move(seen);

    if (--m_wanderFrames <= 0) {
        m_wanderTravel = static_cast<float>(NextRandom() % 900) - 450;
        m_wanderFrames = 200 + static_cast<int>(NextRandom() % 400);
    }

    const float width = static_cast<float>(ship.Width());
    const float height = static_cast<float>(ship.Height());
    const float deadZone = static_cast<float>(ship.DeadZone);
    // Where the ship's middle rests when nothing else calls: low, to see what comes in time.
    const float homeY = 440;

    TAutopilotKeys best;
    float bestCost = std::numeric_limits<float>::max();
    for (int h = -1; h <= 1; ++h) {
        for (int v = -1; v <= 1; ++v) {
            const TAutopilotKeys keys{h, v, true};
            TShipPath p{ship.X(), static_cast<float>(ship.TravelX), 0, ship.Y()};
            float cost = 0;
            for (int t = 1; t <= kHorizon; ++t) {
                StepShip(p, keys, width, height, deadZone);
                if (t % kStep != 0)
                    continue;
                // Sooner dangers weigh more: there is less time to turn away from them.
                const float urgency = 1.5f - static_cast<float>(t) / kHorizon;
                for (const TMover& m : movers) {
                    if (m.Role == TRole::Prize)
                        continue;
                    const float left = m.Left + m.VX * static_cast<float>(t) - p.Shift;
                    const float top = m.Top + m.VY * static_cast<float>(t);
                    const float gap = Gap(p.ScreenX, p.Y, width, height, left, top, m.Width, m.Height);
                    if (gap <= kMargin) {
                        cost += 1000 * urgency;
                    } else if (gap < kComfort) {
                        cost += (kComfort - gap) * urgency;
                    }
                }
            }
            // Where the ship ends up: next to a prize, else under an enemy ship far enough above to
            // shoot at, else near its own wandering spot; and not too high up the screen.
            const float centreX = p.ScreenX + width / 2;
            const float centreY = p.Y + height / 2;
            float prizeDistance = std::numeric_limits<float>::max();
            float shipDistance = std::numeric_limits<float>::max();
            for (const TMover& m : movers) {
                const float x = m.Left + m.VX * kHorizon - p.Shift + m.Width / 2;
                const float y = m.Top + m.VY * kHorizon + m.Height / 2;
                if (m.Role == TRole::Prize && y > 0 && y < kFloor) {
                    prizeDistance = std::min(prizeDistance, std::hypot(x - centreX, y - centreY));
                } else if (m.Role == TRole::Ship && y > 0 && y < centreY - 150) {
                    shipDistance = std::min(shipDistance, std::abs(x - centreX));
                }
            }
            if (prizeDistance < std::numeric_limits<float>::max()) {
                cost += prizeDistance;
            } else if (shipDistance < std::numeric_limits<float>::max()) {
                cost += shipDistance * 0.5f;
                cost += std::abs(centreY - homeY) * 0.2f;
            } else {
                cost += std::abs(p.Travel - m_wanderTravel) * 0.3f;
                cost += std::abs(centreY - homeY) * 0.2f;
            }
            // Keeping the keys as they are is slightly preferred, so the ship does not shiver.
            if (!(keys == m_held))
                cost += 2;
            if (cost < bestCost) {
                bestCost = cost;
                best = keys;
            }
        }
    }
    return best;
}

std::vector<TScriptEvent> TAutopilot::Steer(const TVeltoSprite& sprites, const TPlayer* ship, bool playing) {
    TAutopilotKeys wanted;
    if (playing && ship) {
        wanted = Decide(sprites, *ship);
    } else {
        m_seen.clear();
    }
    std::vector<TScriptEvent> events;
    auto change = [&events](bool was, bool now, int key) {
        if (was == now)
            return;
        TScriptEvent e;
        e.Kind = now ? TScriptEvent::TKind::KeyDown : TScriptEvent::TKind::KeyUp;
        e.A = key;
        events.push_back(e);
    };
    change(m_held.Horizontal < 0, wanted.Horizontal < 0, VK::Left);
    change(m_held.Horizontal > 0, wanted.Horizontal > 0, VK::Right);
    change(m_held.Vertical < 0, wanted.Vertical < 0, VK::Up);
    change(m_held.Vertical > 0, wanted.Vertical > 0, VK::Down);
    change(m_held.Fire, wanted.Fire, VK::Space);
    m_held = wanted;
    return events;
}

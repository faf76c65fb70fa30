/*
 * Runs the falling prizes: the constructor takes picture, name and animation timing from a table
 * by kind, Move animates the prize, sinks it and shifts it by the ship's ScrollDX, and OnCollision
 * applies the effect once the ship or its shield touches it. Effects change shared Game state
 * (weapon level, lives, score, shield time) and, for weapons, the HUD prize slots.
 */
#include "game/player/TPriz.hpp"

#include <array>
#include <cassert>

#include "engine/Core/Random.hpp"
#include "game/enemies/PrizeEnders.hpp"
#include "game/feedback/PlayCues.hpp"
#include "game/player/PrizeKind.hpp"
#include "game/player/PrizeSlots.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/WeaponDamage.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

struct TPrizKind {
    const char* Image;
    // The sprite's name; the three coins share one.
    const char* Name;
    int LastFrame;
    int FramePeriod;
};

// By PrizeKind, from DoubleGun (1) on.
constexpr std::array<TPrizKind, 9> kKinds{{
    {"priz1", "priz1", 8, 12},
    {"priz2", "priz2", 8, 12},
    {"prizshield", "prizshield", 8, 12},
    {"priz3", "priz3", 8, 12},
    {"heart", "heart", 8, 12},
    {"prizlife", "prizlife", 8, 12},
    {"money1", "money", 6, 14},
    {"money2", "money", 6, 14},
    {"money3", "money", 6, 14},
}};

// A timed weapon: its level, the tile the gun shows, and its HUD slot's variant.
void TakeWeapon(int level, int gunFrame, int variant) {
    // The level is set even without a ship, so Fire uses the new weapon from its next shot.
    Game.WeaponLevel = level;
    if (TPlayer* ship = Game.Player) {
        if (ship->Gun)
            ship->Gun->SetFrame(gunFrame);
        // Picking the same weapon again restarts its time too.
        ship->WeaponTime = 80;
    }
    // The 80 set above falls by 0.1 a frame in the ship's weapon timer, which removes the slot and
    // restores the basic gun at 10, after 700 frames.
    AddPrizeSlot(1, variant);
}

}  // namespace

// The counter starts at 0, so the first call moves tile 0 to 1; with lastFrame 8 and period 12,
// one loop of nine tiles takes 108 frames.
void StepPrizeAnimation(TSprite& prize, int& counter, int lastFrame, int period) {
    if (counter % period == 0) {
        prize.SetFrame(prize.Frame() == lastFrame ? 0 : prize.Frame() + 1);
        counter = 0;
    }
    counter = counter + 1;
}

TPriz::TPriz(TVeltoSprite& engine, double x, double y, double, int kind) : TSprite(engine) {
    // Rows start at DoubleGun, so kind minus DoubleGun is the row index; the assert keeps it
    // inside the nine rows.
    assert(kind >= PrizeKind::DoubleGun && kind <= PrizeKind::Money3);
    const TPrizKind& k = kKinds[static_cast<size_t>(kind - PrizeKind::DoubleGun)];
    Kind = kind;
    SetFrame(0);
    SetSpriteImage(*this, k.Image);
    SetName(k.Name);
    LastFrame = k.LastFrame;
    FramePeriod = k.FramePeriod;
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(120);
    m_counter = 0;
}

void TPriz::Move(float) {
    StepPrizeAnimation(*this, m_counter, LastFrame, FramePeriod);
    // Falls 0.4 pixels a frame and shifts sideways by the ship's ScrollDX of -2, 0 or +2.
    SetY(static_cast<float>(Y() + 0.4));
    if (const TPlayer* ship = Game.Player)
        SetX(static_cast<float>(X() + ship->ScrollDX));
}

void TPriz::OnCollision(TSprite& other, int, int) {
    // The round centres of islands and station cores take a prize away.
    if (EndsPrize(other))
        Kill();
    // Only the ship or its shield collects the prize; any other sprite leaves it alive unless that
    // sprite ended it above.
    if (!dynamic_cast<TPlayer*>(&other) && !dynamic_cast<TPlayerShield*>(&other))
        return;
    PlayGameSound("takeit");
    TakeEffect();
    Kill();
}

void TPriz::TakeEffect() {
    TPlayer* ship = Game.Player;
    // Cues appear at the prize's centre.
    const double x = X() + Width() / 2.0, y = Y() + Height() / 2.0;
    switch (static_cast<PrizeKind::TPrizeKind>(Kind)) {
        case PrizeKind::DoubleGun:
            TakeWeapon(WeaponLevel::DoubleGun, 0, 1);
            CuePrize(x, y, "DOUBLE GUN");
            break;
        case PrizeKind::HeavyGun:
            TakeWeapon(WeaponLevel::HeavyGun, 2, 2);
            CuePrize(x, y, "HEAVY GUN");
            break;
        case PrizeKind::RapidGun:
            TakeWeapon(WeaponLevel::RapidGun, 1, 3);
            CuePrize(x, y, "RAPID GUN");
            break;
        case PrizeKind::Heart:
            if (ship)
                ship->Heal(30);
            CuePrize(x, y, "HEALTH +30");
            break;
        case PrizeKind::ExtraLife:
            Game.Lives = Game.Lives + 1;
            CuePrize(x, y, "EXTRA LIFE");
            break;
        case PrizeKind::Money1:
        case PrizeKind::Money2:
        case PrizeKind::Money3: {
            // All three coin kinds add the same kind of random amount from Random(70) to the score
            // and show it.
            const int money = Random(70);
            Game.Score = Game.Score + money;
            CuePoints(x, y, money);
            break;
        }
        case PrizeKind::Shield:
            CuePrize(x, y, "SHIELD");
            // Taken while the shield is up, it only lengthens it.
            if (ship) {
                if (ship->Shield) {
                    ship->Shield->Visible = true;
                    ship->Shield->Collidable = true;
                }
                // The shield sprite takes the collisions while the ship ignores them; StepShield
                // reverses both when ShieldTime reaches 0.
                ship->Collidable = false;
            }
            Game.ShieldOn = true;
            // Adds rather than sets: from 0 the shield lasts 1000 frames at 0.1 a frame and blinks
            // during its last 100.
            Game.ShieldTime = Game.ShieldTime + 100;
            break;
    }
}

#include "game/player/TPlayer.hpp"

#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/feedback/PlayCues.hpp"
#include "game/player/PlayerBulletKind.hpp"
#include "game/player/PrizeSlots.hpp"
#include "game/player/TBlood.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TShleif.hpp"
#include "game/player/TShootFire.hpp"
#include "game/player/WeaponDamage.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "game/stage/IShipReports.hpp"

// The creation steps in their order. The C++ base constructor has already put the ship into the
// engine; that changes nothing, since SetZ below puts it in its place among the Z 100 sprites, of
// which it is the only one.
TPlayer::TPlayer(TVeltoSprite& engine, IShipReports& reports, double x, double y)
    : TSprite(engine), m_reports(reports) {
    // The companions; the trail's first move puts it under the ship.
    Trail = new TShleif(engine, 930, 990);
    Gun = new TPlayerGun(engine, x, y, 0);
    Shield = new TPlayerShield(engine, 10, 10);
    Shield->Collidable = false;

    SetSpriteImage(*this, "player");
    SetName("player");
    SetFrame(0);
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(100);
    RotationCenterX = 0.5f;
    RotationCenterY = 1.0f;

    Game.WeaponLevel = WeaponLevel::Basic;
    TravelX = 0;
    ScrollDX = 0;
    DeadZone = 200;
    BlinkFrames = 1;
    Game.Blinking = false;
    Game.ShieldOn = false;
    Game.ShieldTime = 0;

    // The stage's record starts as a stage not set up (TStageRecord's own values).
    Health = Game.Form1->PlayerHealth;
    FishActive = false;
    StationPresent = false;
    ScrollRecover = false;

    // Width and Height already come from the picture's tile (SetImage).
    ScrollSpeed = 1.0;
}

// One frame of the ship, in the game's order: scroll speed, blinking, drift, progress, the stage's
// step (arrivals, stage end), shield and weapon timers, and last the gun follows.
void TPlayer::Move(float) {
    // A station slows the scroll down to half speed; after it, the speed climbs back.
    if (StationPresent && ScrollSpeed > 0.5)
        ScrollSpeed = ScrollSpeed - 0.001;
    if (ScrollRecover) {
        if (ScrollSpeed >= 1.0) {
            ScrollRecover = false;
        } else {
            ScrollSpeed = ScrollSpeed + 0.001;
        }
    }

    StepBlinking();

    // Without input the ship sinks slowly to the 570 line.
    if (Y() + Height() < 570)
        SetY(static_cast<float>(Y() + 0.07));

    Distance = Distance + ScrollSpeed / 100;

    // The stage brings its stations and ends here, between the distance step and the timers.
    m_reports.ShipAdvanced(*this);

    StepShield();
    StepWeaponTimer();

    if (Gun) {
        Gun->SetX(X() - 2);
        Gun->SetY(Y());
    }
}

// After a death or a ground hit the ship and its gun blink together, toggling every 15 frames, and the
// ship cannot be hurt until the 300th frame. The shield and the trail do not blink.
void TPlayer::StepBlinking() {
    if (!Game.Blinking)
        return;
    if (BlinkFrames % 15 == 0) {
        const bool show = !Visible;
        Visible = show;
        if (Gun)
            Gun->Visible = show;
    }
    BlinkFrames = BlinkFrames + 1;
    if (BlinkFrames == 300) {
        Game.Blinking = false;
        Visible = true;
        if (Gun)
            Gun->Visible = true;
    }
}

// The shield's time runs down by 0.1 a frame; in its last 10 units it blinks out (hidden, shown,
// hidden, shown, then left as it is) and at 0 it is over.
void TPlayer::StepShield() {
    if (!Game.ShieldOn)
        return;
    Game.ShieldTime = Game.ShieldTime - 0.1;
    const double t = Game.ShieldTime;
    if (t >= 10)
        return;
    if (t > 8) {
        if (Shield)
            Shield->Visible = false;
    } else if (t > 6) {
        if (Shield)
            Shield->Visible = true;
    } else if (t > 4) {
        if (Shield)
            Shield->Visible = false;
    } else if (t > 2) {
        if (Shield)
            Shield->Visible = true;
    } else if (t <= 0) {
        Collidable = true;
        if (Shield) {
            Shield->Visible = false;
            Shield->Collidable = false;
        }
        Game.ShieldOn = false;
        Game.ShieldTime = 0;
    }
}

// A timed weapon runs 700 frames (80 down to 10), then the basic gun is back and its HUD icon goes.
void TPlayer::StepWeaponTimer() {
    if (Game.WeaponLevel <= -1)
        return;
    WeaponTime = WeaponTime - 0.1;
    if (WeaponTime > 10)
        return;
    if (FindPrizeSlot(1, Game.WeaponLevel + 1) >= 0)
        RemovePrizeSlot();
    Game.WeaponLevel = WeaponLevel::Basic;
    if (Gun)
        Gun->SetFrame(0);
}

// The play field is 400 pixels wider than the screen: while TravelX lies in (-DeadZone, +DeadZone]
// the ship stays put and the world moves under it; outside, the ship itself moves.
void TPlayer::MoveRight() {
    if (-DeadZone < TravelX && TravelX <= DeadZone) {
        ScrollDX = -2;
    } else {
        ScrollDX = 0;
        SetX(X() + 2);
    }
    TravelX = TravelX + 2;
}

void TPlayer::MoveLeft() {
    if (-DeadZone < TravelX && TravelX <= DeadZone) {
        ScrollDX = 2;
    } else {
        ScrollDX = 0;
        SetX(X() - 2);
    }
    TravelX = TravelX - 2;
}

void TPlayer::ShootWithFlash(double bulletDX, double bulletDY, int kind, bool leftFlash) {
    new TPlayerPula(Engine(), X() + bulletDX, Y() + bulletDY, kind, 0);
    new TShootFire(Engine(), X() + (leftFlash ? 5 : 92), Y() + 5, leftFlash, 1);
}

// Weapons by Game.WeaponLevel: -1 basic gun (alternating muzzles), 0 double gun (both muzzles),
// 1 heavy gun (one plasma ball), 2 rapid gun (alternating needles). Offsets are from the ship's
// top-left corner; every bullet flies straight up.
void TPlayer::Fire() {
    const int level = Game.WeaponLevel;
    const int period = (level == WeaponLevel::HeavyGun || level == WeaponLevel::RapidGun) ? 12 : 20;
    if (level < WeaponLevel::Basic || level > WeaponLevel::RapidGun || Game.FireCooldown < period)
        return;
    switch (level) {
        case WeaponLevel::Basic:
            PlayGameSound("shot", X() + Width() / 2);
            if (Game.FireSide) {
                ShootWithFlash(10, 20, PlayerBulletKind::Light, true);
            } else {
                ShootWithFlash(100, 20, PlayerBulletKind::Light, false);
            }
            Game.FireSide = !Game.FireSide;
            break;
        case WeaponLevel::DoubleGun:
            PlayGameSound("shot", X() + Width() / 2);
            PlayGameSound("shot", X() + Width() / 2);
            // Both muzzles at once, the right bullet first.
            ShootWithFlash(100, 20, PlayerBulletKind::Light, true);
            ShootWithFlash(10, 20, PlayerBulletKind::Light, false);
            break;
        case WeaponLevel::HeavyGun:
            PlayGameSound("shot2", X() + Width() / 2);
            new TPlayerPula(Engine(), X() + 47, Y() + 50, PlayerBulletKind::Heavy, 0);
            Game.FireSide = !Game.FireSide;
            break;
        default:
            PlayGameSound("shot3", X() + Width() / 2);
            new TPlayerPula(Engine(), X() + (Game.FireSide ? 40 : 76), Y() - 10, PlayerBulletKind::Rapid, 0);
            Game.FireSide = !Game.FireSide;
            break;
    }
    Game.FireCooldown = 0;
}

void TPlayer::TakeDamage(int amount) {
    if (Health - amount > 0) {
        Health = Health - amount;
        CueShipHit(amount);
        TBlood::ShowHealth(Health);
        SetFrame(FrameForHealth(Health));
    } else {
        // The ship is lost: it comes back in the middle, blinking, with full health.
        CueShipLost();
        Health = 100;
        SetFrame(0);
        TravelX = TravelX - (X() - 350);
        SetX(350);
        SetY(380);
        TBlood::ShowHealth(100);
        Game.Blinking = true;
        BlinkFrames = 1;
        // Last, so that the stage sees the ship already back in the middle.
        m_reports.ShipDestroyed();
    }
}

void TPlayer::Heal(int amount) {
    if (Health + amount < 100) {
        Health = Health + amount;
        SetFrame(FrameForHealth(Health));
    } else {
        Health = 100;
        SetFrame(0);
    }
    TBlood::ShowHealth(Health);
}

/*
 * Runs the frame every station kind shares: scroll, scroll release, parts, timed volleys, removal
 * below the screen and the wreck's count-down. Subclasses supply parts, firing, period, damage and
 * cannon kills, and call Launch after their own creation steps.
 */
#include "game/enemies/TStationHull.hpp"

#include "game/enemies/StationCannons.hpp"
#include "game/feedback/PlayCues.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/WorldScroll.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

constexpr int kWreckFrames = 50;
// Below this line a station no longer holds the scroll back.
constexpr double kReleaseY = 350;
constexpr double kLeaveY = 600;

}  // namespace

void ReleaseStationScroll() {
    if (TPlayer* player = Game.Player) {
        player->StationPresent = false;
        player->ScrollRecover = true;
    }
}

TStationHull::TStationHull(TVeltoSprite& engine, int cannonMode, int hitPoints)
    : TSprite(engine), CannonMode(cannonMode), MaxHP(hitPoints), HP(hitPoints) {}

void TStationHull::Launch(const char* name, double x, double y) {
    SetName(name);
    Collidable = true;
    PixelCheck = true;
    SetX(static_cast<float>(x));
    SetY(static_cast<float>(y));
    SetZ(51);
    SetFrame(0);
}

void TStationHull::Move(float) {
    const TWorldScroll scroll = WorldScroll();
    // The wreck only slides with the world until it goes.
    if (Falling) {
        SetX(static_cast<float>(X() + scroll.DX));
        FallTicks = FallTicks + 1;
        // The wreck lasts 50 frames. The death sound plays at its centre's X as it goes.
        if (FallTicks == kWreckFrames) {
            PlayGameSound("stationdeath", X() + Width() / 2);
            Kill();
        }
        return;
    }
    // Dividing by 1.5 gives two thirds of the scroll speed: at 3 pixels a frame the station moves
    // 2.
    SetY(static_cast<float>(Y() + scroll.Speed / 1.5));
    if (Y() > kReleaseY)
        ReleaseStationScroll();
    SetX(static_cast<float>(X() + scroll.DX));
    PlaceParts();

    FireTick = FireTick + 1;
    const int period = FirePeriod();
    // FireTick resets after each volley, so a period of 120 fires on frames 120, 240 and so on. A
    // period of 0 or less never fires, and FireTick keeps counting.
    if (period > 0 && FireTick % period == 0) {
        Fire();
        FireTick = 0;
    }
    // A station that survives is destroyed out of sight, for its score.
    if (Y() > kLeaveY)
        TakeDamage(100000);
}

void TStationHull::OnCollision(TSprite& other, int, int) {
    if (!dynamic_cast<TPlayerPula*>(&other))
        return;
    // A bullet whose damage comes out as zero or less leaves the station untouched.
    if (const int damage = StationHitDamage(); damage > 0)
        TakeDamage(damage);
}

void TStationHull::Wreck(int score, TSprite& core) {
    // With collision off, bullets no longer reach the wreck during its 50 frames.
    Collidable = false;
    Game.Score = Game.Score + score;
    CuePoints(core.X() + core.Width() / 2.0, core.Y() + core.Height() / 2.0, score);
    ReleaseStationScroll();
    Falling = true;
    KillCannons();
    core.Kill();
}

#include "game/player/PlayerControl.hpp"

#include <span>

#include "engine/Core/VirtualKeys.hpp"
#include "game/enemies/HazardSpawners.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

// The ship's keys. Letters are their capital's code, which the key events give for either case.
// (The lower-case character codes are other keys: 'd' is Numpad 4, 'w' F8.)
constexpr int kRightKeys[] = {VK::Right, 'D'};
constexpr int kLeftKeys[] = {VK::Left, 'A'};
constexpr int kUpKeys[] = {VK::Up, 'W'};
constexpr int kDownKeys[] = {VK::Down, 'S'};
constexpr int kFireKeys[] = {VK::Space, VK::Control, 'N'};

bool Any(const std::array<bool, VK::TableSize>& table, std::span<const int> keys) {
    for (int key : keys) {
        if (table[static_cast<size_t>(key)])
            return true;
    }
    return false;
}

}  // namespace

// The steps in the game's order.
bool PlayerControlStep(TForm1& form) {
    if (Game.KeyPressed[VK::Escape]) {
        Game.KeyPressed[VK::Escape] = false;
        PlayGameSound("check2");
        form.EnterState(TGameState::LeaveDialog);
        return false;
    }
    TPlayer& ship = *Game.Player;
    // A released direction key stays in KeyPressed for the rest of the state, so from then on the
    // world shift is cleared every frame before the held keys set it again: the world shifts only
    // in frames in which a direction key is held.
    if (Any(Game.KeyPressed, kRightKeys) && ship.X() + ship.Width() < 800)
        ship.ScrollDX = 0;
    if (Any(Game.KeyPressed, kLeftKeys) && ship.X() > 0)
        ship.ScrollDX = 0;
    if (Any(Game.KeyHeld, kRightKeys) && ship.X() + ship.Width() < 800)
        ship.MoveRight();
    if (Any(Game.KeyHeld, kLeftKeys) && ship.X() > 0)
        ship.MoveLeft();
    if (Any(Game.KeyHeld, kUpKeys) && ship.Y() > 0)
        ship.SetY(ship.Y() - 1);
    if (Any(Game.KeyHeld, kDownKeys) && ship.Y() + ship.Height() < 570)
        ship.SetY(ship.Y() + 1);
    if (Any(Game.KeyHeld, kFireKeys))
        ship.Fire();
    ReleaseFish();
    ReleaseComet();
    Game.FireCooldown = Game.FireCooldown + 1;
    return true;
}

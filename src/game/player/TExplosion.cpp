#include "game/player/TExplosion.hpp"

#include <array>
#include <cassert>

#include "game/player/TPlayer.hpp"
#include "game/shell/GameAssets.hpp"
#include "game/shell/GameGlobals.hpp"

namespace {

struct TExplosionKind {
    const char* Image;
    int LastFrame;
};

// By kind: 0 ships and ground hits on the ship, 1 rapid-gun and fort bullets, 2 stations, 3 .. 5
// station parts and meteorites, 6 heavy-gun bullets, 7 basic and double-gun bullets.
constexpr std::array<TExplosionKind, 8> kKinds{{
    {"exploid", 9},
    {"exploidsmall", 9},
    {"megaexplose1", 8},
    {"exp1", 9},
    {"exp2", 9},
    {"exp3", 9},
    {"exploidsmall2", 9},
    {"exploidsmall3", 9},
}};

}  // namespace

TExplosion::TExplosion(TVeltoSprite& engine, double x, double y, int kind) : TSprite(engine) {
    assert(kind >= 0 && kind < static_cast<int>(kKinds.size()));
    const TExplosionKind& k = kKinds[static_cast<size_t>(kind)];
    SetSpriteImage(*this, k.Image);
    LastFrame = k.LastFrame;
    SetName("exploid");
    SetX(static_cast<float>(x - Width() / 2));
    SetY(static_cast<float>(y - Height() / 2));
    SetZ(130);
    m_counter = 1;
    SetFrame(0);
}

// Tile n shows from move 6n to 6n + 5, so an explosion whose last tile is 9 is killed on its 60th move
// and one ending at tile 8 on its 54th.
void TExplosion::Move(float) {
    if (m_counter % 6 == 0) {
        if (Frame() == LastFrame) {
            Kill();
        } else {
            SetFrame(Frame() + 1);
        }
    }
    m_counter = m_counter + 1;
    if (const TPlayer* ship = Game.Player)
        SetX(static_cast<float>(X() + ship->ScrollDX));
}

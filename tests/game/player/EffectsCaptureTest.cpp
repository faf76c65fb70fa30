#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/PlayFixture.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/PrizeSlots.hpp"
#include "game/player/TBombShleif.hpp"
#include "game/player/TExplosion.hpp"
#include "game/player/TPriz.hpp"

// Explosions, prizes, meteorite trails and the HUD drawn with the generated art, written to
// review/effects.png in the build folder for people to look at, and checked where the picture must
// show something.

namespace {

int Brightness(uint32_t argb) {
    return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF));
}

class EffectsCapture : public PlayFixture {
protected:
    EffectsCapture() { m_render = true; }

    // The brightest pixel of a sprite's box in the picture.
    int Brightest(const std::vector<uint32_t>& picture, const TSprite& sprite) {
        int best = 0;
        for (int y = std::max(0, static_cast<int>(sprite.Y()));
             y < std::min(600, static_cast<int>(sprite.Y()) + sprite.Height()); ++y) {
            for (int x = std::max(0, static_cast<int>(sprite.X()));
                 x < std::min(800, static_cast<int>(sprite.X()) + sprite.Width()); ++x)
                best = std::max(best, Brightness(picture[static_cast<size_t>(y * 800 + x)]));
        }
        return best;
    }
};

}  // namespace

TEST_F(EffectsCapture, ExplosionsPrizesTrailsAndTheHudAreDrawn) {
    Game.Score = 4321;
    AddPrizeSlot(1, 2);
    Game.WeaponLevel = 1;
    Ship().WeaponTime = 64;
    // Eight explosions along the top, half-way through, and the nine prizes in a row below them.
    for (int kind = 0; kind <= 7; ++kind)
        ExplosionAt(kind, 60 + 95 * kind, 110);
    for (int kind = 1; kind <= 9; ++kind)
        new TPriz(Engine(), 30 + 80 * (kind - 1), 230, 0, kind);
    // The stage's own meteorites bring trails too, above the screen; only these two are looked at.
    const TBombShleif* trails[] = {new TBombShleif(Engine(), 620, 280, 1),
                                   new TBombShleif(Engine(), 700, 300, 2)};
    Step(26);
    const std::vector<uint32_t> picture = m_run->Picture();
    ASSERT_EQ(picture.size(), 800u * 600u);
    const std::filesystem::path review = std::filesystem::path(ZARNIX_RUNTIME_DIR).parent_path() / "review";
    std::filesystem::create_directories(review);
    EXPECT_TRUE(m_run->WriteCapture(review / "effects.png"));

    // Every explosion and prize stands out from the dark space behind it.
    std::vector<TExplosion*> explosions = SpritesOf<TExplosion>();
    EXPECT_EQ(explosions.size(), 8u);
    for (TExplosion* explosion : explosions)
        EXPECT_GT(Brightest(picture, *explosion), 450) << explosion->X();
    std::vector<TPriz*> prizes = SpritesOf<TPriz>();
    EXPECT_EQ(prizes.size(), 9u);
    for (TPriz* prize : prizes)
        EXPECT_GT(Brightest(picture, *prize), 300) << prize->Name();
    for (const TBombShleif* trail : trails)
        EXPECT_GT(Brightest(picture, *trail), 300);
}

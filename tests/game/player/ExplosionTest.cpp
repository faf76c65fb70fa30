/*
 * Tests the explosion and meteorite-trail sprites inside a running stage from PlayFixture.
 * ExplosionAt makes an explosion at a point. It rejects points on or past the screen's edges and
 * kinds without a picture, and otherwise makes a TExplosion. When sound is on, it also starts
 * "bombexp" for kind 0 or "miniexp" for the other kinds. TExplosion and TBombShleif are also built
 * directly, so their animation can be stepped move by move.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/ExplosionAt.hpp"
#include "game/player/TBombShleif.hpp"
#include "game/player/TExplosion.hpp"

namespace {

class ExplosionTest : public PlayFixture {
protected:
    // A name missing from the form's sound list counts as not playing, so a wrong name fails the
    // positive checks instead of crashing.
    bool Playing(const std::string& sound) {
        TSoundListItem* item = m_run->Form().Sound3D->SoundList().Find(sound);
        return item && item->IsPlaying();
    }
};

struct Point {
    double X, Y;
};

}  // namespace

// The screen's edges belong to the outside: no explosion, no sound.
TEST_F(ExplosionTest, APointOnOrOutsideTheScreensEdgeMakesNeitherExplosionNorSound) {
    // Points on x 0 or 800 or on y 0 or 600 count as outside, as do points past them. The booming
    // kind 0 and a popping kind are both tried at each point.
    for (const Point p : {Point{0, 300}, Point{800, 300}, Point{400, 600}, Point{400, 0}, Point{-5, 300},
                          Point{400, 900}, Point{0, 0}, Point{800, 600}}) {
        ExplosionAt(0, p.X, p.Y);
        ExplosionAt(3, p.X, p.Y);
    }
    EXPECT_TRUE(SpritesOf<TExplosion>().empty());
    EXPECT_FALSE(Playing("bombexp"));
    EXPECT_FALSE(Playing("miniexp"));
    // Just inside every edge is on the screen.
    for (const Point p : {Point{0.5, 300}, Point{799.5, 300}, Point{400, 599.5}, Point{400, 0.5}})
        ExplosionAt(3, p.X, p.Y);
    EXPECT_EQ(SpritesOf<TExplosion>().size(), 4u);
}

TEST_F(ExplosionTest, KindZeroBoomsEveryOtherKindPops) {
    ExplosionAt(0, 100, 100);
    EXPECT_TRUE(Playing("bombexp"));
    EXPECT_FALSE(Playing("miniexp"));
    for (int kind = 1; kind <= 7; ++kind)
        ExplosionAt(kind, 200, 200);
    EXPECT_TRUE(Playing("miniexp"));
}

TEST_F(ExplosionTest, WithSoundOffAnExplosionIsStillShown) {
    Game.SoundOn = false;
    ExplosionAt(0, 100, 100);
    ExplosionAt(7, 100, 100);
    EXPECT_FALSE(Playing("bombexp"));
    EXPECT_FALSE(Playing("miniexp"));
    EXPECT_EQ(SpritesOf<TExplosion>().size(), 2u);
}

// Only kinds 0 to 7 have pictures; 8 and -1 make neither a sprite nor a sound.
TEST_F(ExplosionTest, AKindWithoutAPictureMakesNothing) {
    ExplosionAt(8, 100, 100);
    ExplosionAt(-1, 100, 100);
    EXPECT_TRUE(SpritesOf<TExplosion>().empty());
    EXPECT_FALSE(Playing("miniexp"));
}

// Every kind plays its tiles in order, each for 6 moves, and dies on the move after its last tile's
// sixth: the 60th for the kinds ending at tile 9, the 54th for the station blast ending at tile 8.
TEST_F(ExplosionTest, EachKindShowsEveryTileForSixMovesAndDiesOnItsSixtiethOrFiftyFourthMove) {
    for (int kind = 0; kind <= 7; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto* explosion = new TExplosion(Engine(), 400, 300, kind);
        // Kind 2 ends at tile 8, so 9 tiles × 6 moves = 54; the others end at tile 9, so 10 × 6 =
        // 60.
        const int lastMove = kind == 2 ? 54 : 60;
        EXPECT_EQ(explosion->LastFrame, kind == 2 ? 8 : 9);
        EXPECT_EQ(explosion->Name(), "exploid");
        EXPECT_EQ(explosion->Z(), 130);
        EXPECT_FALSE(explosion->Collidable);
        for (int move = 1; move < lastMove; ++move) {
            explosion->Move(1);
            ASSERT_FALSE(explosion->Dead()) << "move " << move;
            // Frame is move / 6: move 5 shows tile 0, move 6 tile 1, and move 59 tile 9.
            ASSERT_EQ(explosion->Frame(), move / 6) << "move " << move;
        }
        explosion->Move(1);
        EXPECT_TRUE(explosion->Dead());
    }
}

TEST_F(ExplosionTest, AnExplosionIsCentredOnItsPointAndSlidesWithTheWorldButNotWithTheScroll) {
    ExplosionAt(0, 401, 301);
    ASSERT_EQ(SpritesOf<TExplosion>().size(), 1u);
    TExplosion& explosion = *SpritesOf<TExplosion>()[0];
    ASSERT_GT(explosion.Width(), 0);
    // The point is centred by integer halving: with a width of 64, a point at x 401 gives an X of
    // 401 - 32 = 369.
    EXPECT_EQ(explosion.X(), 401 - explosion.Width() / 2);
    EXPECT_EQ(explosion.Y(), 301 - explosion.Height() / 2);
    const float x = explosion.X(), y = explosion.Y();
    // A ScrollDX of -2 on the ship shifts the explosion's X by -2 on a single move, while Y stays
    // the same.
    Ship().ScrollDX = -2;
    explosion.Move(1);
    EXPECT_EQ(explosion.X(), x - 2);
    EXPECT_EQ(explosion.Y(), y);
}

TEST_F(ExplosionTest, AMeteoriteTrailAdvancesEveryThirdFrameAndWrapsAfterTile15) {
    for (int kind : {1, 2}) {
        auto* trail = new TBombShleif(Engine(), 100, 50, kind);
        EXPECT_EQ(trail->Name(), "bombshleif");
        EXPECT_EQ(trail->Z(), 60);
        EXPECT_EQ(trail->Alpha(), 180);
        EXPECT_EQ(trail->RotationCenterY, 1.0f);
        for (int move = 1; move <= 3 * 16 + 1; ++move) {
            trail->Move(1);
            // Frame is ((move + 2) / 3) % 16. Moves 1 to 3 show tile 1 and moves 4 to 6 tile 2.
            // Moves 46 to 48 wrap to tile 0, and move 49 shows tile 1 again.
            ASSERT_EQ(trail->Frame(), ((move + 2) / 3) % 16) << "move " << move;
        }
        // It stays where its meteorite puts it.
        EXPECT_EQ(trail->X(), 100);
        EXPECT_EQ(trail->Y(), 50);
    }
}

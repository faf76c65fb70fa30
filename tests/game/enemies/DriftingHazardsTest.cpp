#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/Random.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "game/PlayFixture.hpp"
#include "game/enemies/HazardSpawners.hpp"
#include "game/enemies/TFish.hpp"
#include "game/enemies/TLastWall.hpp"
#include "game/enemies/TPtitsa.hpp"

namespace {

// The generator's next draws, without disturbing a test that compares against them: reseeds it.
std::vector<int> DrawsAfterSeed(uint64_t seed, std::initializer_list<int> ranges) {
    RandomSeed(seed);
    std::vector<int> draws;
    for (int n : ranges)
        draws.push_back(Random(n));
    RandomSeed(seed);
    return draws;
}

}  // namespace

using LastWallTest = PlayFixture;
using FishTest = PlayFixture;
using CometTest = PlayFixture;

TEST_F(LastWallTest, PlayStartsWithAnInvisibleWallBelowTheScreenThatNeverMoves) {
    TLastWall* wall = Game.LastWall;
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(SpritesOf<TLastWall>().size(), 1u);
    EXPECT_EQ(wall->Name(), "lastwall");
    EXPECT_FALSE(wall->Visible);
    EXPECT_TRUE(wall->Collidable);
    EXPECT_TRUE(wall->PixelCheck);
    EXPECT_EQ(wall->Z(), 10);
    EXPECT_EQ(wall->X(), -300);
    EXPECT_EQ(wall->Y(), 850);
    ASSERT_NE(wall->Image(), nullptr);
    EXPECT_EQ(wall->Width(), wall->Image()->TileWidth());
    // The world shifting sideways under the ship leaves the wall where it is.
    Ship().ScrollDX = 2;
    Step(30);
    EXPECT_EQ(wall->X(), -300);
    EXPECT_EQ(wall->Y(), 850);
}

// A swarm comes only on a roll of 1 in 700, with 1 .. 5 fish; no roll is drawn while one is out.
TEST_F(FishTest, ASwarmComesOnARollOfOneAndNoRollIsDrawnWhileOneIsOut) {
    for (TFish* fish : SpritesOf<TFish>())
        fish->Kill();
    Ship().FishActive = false;
    Ship().FishCount = 0;
    // Find a seed whose first roll is 1, then whose next is not.
    uint64_t seed = 1;
    while (DrawsAfterSeed(seed, {700})[0] != 1)
        ++seed;
    const int swarm = DrawsAfterSeed(seed, {700, 5})[1] + 1;
    ReleaseFish();
    EXPECT_EQ(SpritesOf<TFish>().size(), static_cast<size_t>(swarm));
    EXPECT_EQ(Ship().FishCount, swarm);
    EXPECT_TRUE(Ship().FishActive);

    // While the swarm is out the generator is left alone.
    const int next = DrawsAfterSeed(99, {1000})[0];
    for (int i = 0; i < 5000; ++i)
        ReleaseFish();
    EXPECT_EQ(Random(1000), next);
    EXPECT_EQ(SpritesOf<TFish>().size(), static_cast<size_t>(swarm));

    // A losing roll makes nothing.
    for (TFish* fish : SpritesOf<TFish>())
        fish->Kill();
    Ship().FishActive = false;
    Ship().FishCount = 0;
    seed = 1;
    while (DrawsAfterSeed(seed, {700})[0] == 1)
        ++seed;
    ReleaseFish();
    EXPECT_TRUE(SpritesOf<TFish>().empty());
    EXPECT_FALSE(Ship().FishActive);
}

TEST_F(FishTest, AFishIsDrawnInItsOrderRisesFadesAndLeavesTheSwarmAtTheEndOfItsLife) {
    const std::vector<int> d = DrawsAfterSeed(5, {10, 10, 8, 600, 900, 120, 100});
    Ship().FishCount = 2;
    Ship().FishActive = true;
    auto* fish = new TFish(Engine());
    EXPECT_FLOAT_EQ(fish->ScaleX, d[0] / 10.0f + 1);
    EXPECT_FLOAT_EQ(fish->ScaleY, d[1] / 10.0f + 1);
    EXPECT_DOUBLE_EQ(fish->Rise, d[2] / 10.0);
    EXPECT_EQ(fish->Y(), d[3]);
    EXPECT_EQ(fish->X(), d[4] - 100);
    EXPECT_EQ(fish->Alpha(), d[5] + 100);
    EXPECT_EQ(fish->Life, d[6] + 100);
    EXPECT_EQ(fish->Z(), 80);
    EXPECT_EQ(fish->Name(), "fish");
    EXPECT_FALSE(fish->Collidable);

    // Short of alpha for its whole life: it fades to 0 and stays there, invisible, until it goes.
    fish->Life = 150;
    fish->SetAlpha(60);
    const float startY = fish->Y();
    std::vector<int> tiles;
    for (int frame = 1; frame <= 149; ++frame) {
        fish->Move(1);
        if (frame % 10 == 1)
            tiles.push_back(fish->Frame());
    }
    EXPECT_FALSE(fish->Dead());
    EXPECT_EQ(fish->Alpha(), 0);
    EXPECT_NEAR(fish->Y(), startY - 149 * fish->Rise, 0.01);
    // A tile every 10 frames, round the six.
    EXPECT_EQ(tiles, (std::vector<int>{1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3}));
    fish->Move(1);
    EXPECT_TRUE(fish->Dead());
    EXPECT_EQ(Ship().FishCount, 1);
    EXPECT_TRUE(Ship().FishActive);

    // The last fish of the swarm lets the next one come.
    auto* last = new TFish(Engine());
    last->Life = 1;
    last->Move(1);
    EXPECT_EQ(Ship().FishCount, 0);
    EXPECT_FALSE(Ship().FishActive);
}

// The stage gives no comet budget; with none, the spawner never rolls.
TEST_F(CometTest, WithoutABudgetTheSpawnerDrawsNothingAndReleasesNothing) {
    Ship().CometLimit = 0;
    Game.CometsReleased = 0;
    const int next = DrawsAfterSeed(3, {1000})[0];
    for (int i = 0; i < 5000; ++i)
        ReleaseComet();
    EXPECT_EQ(Random(1000), next);
    EXPECT_TRUE(SpritesOf<TPtitsa>().empty());
}

// With a budget of 10 a comet comes on average every 100 frames until ten are in the air.
TEST_F(CometTest, ABudgetOfTenReleasesAboutOneCometEveryHundredFramesUpToTen) {
    Ship().CometLimit = 10;
    Game.CometsReleased = 0;
    RandomSeed(11);
    int frames = 0;
    while (Game.CometsReleased < 10 && frames < 100000) {
        ReleaseComet();
        ++frames;
    }
    ASSERT_EQ(Game.CometsReleased, 10);
    const std::vector<TPtitsa*> comets = SpritesOf<TPtitsa>();
    ASSERT_EQ(comets.size(), 10u);
    // Ten waits of 1 in 100 each: a mean of 1000 frames, and well inside 300 .. 3000.
    EXPECT_GT(frames, 300);
    EXPECT_LT(frames, 3000);
    for (TPtitsa* comet : comets) {
        EXPECT_EQ(comet->Y(), 800);
        EXPECT_GE(comet->X(), 0);
        EXPECT_LT(comet->X(), 650);
        EXPECT_EQ(comet->Z(), 300);
        EXPECT_EQ(comet->Name(), "ptitsa");
        EXPECT_FALSE(comet->Collidable);
    }
    // The budget is full: no more rolls.
    const int next = DrawsAfterSeed(4, {1000})[0];
    for (int i = 0; i < 1000; ++i)
        ReleaseComet();
    EXPECT_EQ(Random(1000), next);
    EXPECT_EQ(SpritesOf<TPtitsa>().size(), 10u);

    // The budget's odds are 1000 / b rounded half to even: b = 400 gives 1 in 2 (2.5 rounds down).
    // Over many rolls about half release a comet.
    for (TPtitsa* comet : comets)
        comet->Kill();
    Ship().CometLimit = 400;
    Game.CometsReleased = 0;
    for (int i = 0; i < 400; ++i)
        ReleaseComet();
    EXPECT_GT(Game.CometsReleased, 150);
    EXPECT_LT(Game.CometsReleased, 250);
}

TEST_F(CometTest, ACometRisesHalfAPixelAFrameChangesTileEveryTwentyFramesAndLeavesAboveMinus100) {
    Game.CometsReleased = 1;
    auto* comet = new TPtitsa(Engine(), 100, -80);
    std::vector<int> tiles;
    for (int frame = 1; frame <= 40; ++frame) {
        comet->Move(1);
        EXPECT_EQ(comet->Y(), -80 - 0.5f * frame);
        if (frame % 20 == 19 || frame % 20 == 0)
            tiles.push_back(comet->Frame());
    }
    EXPECT_FALSE(comet->Dead());
    EXPECT_EQ(comet->Y(), -100);
    EXPECT_EQ(tiles, (std::vector<int>{0, 1, 1, 2}));
    comet->Move(1);
    EXPECT_TRUE(comet->Dead());
    EXPECT_EQ(Game.CometsReleased, 0);

    // After the fifteenth tile comes the first again.
    auto* other = new TPtitsa(Engine(), 0, 800);
    other->SetFrame(14);
    for (int i = 0; i < 20; ++i)
        other->Move(1);
    EXPECT_EQ(other->Frame(), 0);
}

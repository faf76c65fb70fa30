#include <gtest/gtest.h>

#include <string>

#include "engine/Core/Random.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/THyper.hpp"
#include "game/player/TMore.hpp"
#include "game/player/TPlanet.hpp"
#include "game/player/TPlayerPula.hpp"

using SceneryTest = PlayFixture;

struct LayerCase {
    const char* Name;
    int Kind;
    float StartY;
    double ScrollDX;
    float Y, DX;  // after one move
};

class LayerTest : public PlayFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTest, ALayerScrollsAtItsDepthAndLoopsPastTheBottom) {
    const LayerCase& c = GetParam();
    auto* layer = new TMore(Engine(), 100, 0, c.Kind);
    layer->SetY(c.StartY);
    Ship().ScrollDX = c.ScrollDX;
    layer->Move(1);
    EXPECT_EQ(layer->Y(), c.Y);
    EXPECT_EQ(layer->X(), 100 + c.DX);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerTest,
                         ::testing::Values(
                             // The far layer moves at the scroll speed and half the shift.
                             LayerCase{"FarMoves", 0, 10, -2, 11, -1},
                             // Y 600.5 after the move goes back by three tiles of 599.
                             LayerCase{"FarJumpsPast600", 0, 599.5f, 0, -1196.5f, 0},
                             LayerCase{"FarStaysAt600", 0, 599, 0, 600, 0},
                             // The near layer: 2.5 times the speed, the whole shift.
                             LayerCase{"NearMoves", 2, 10, 2, 12.5f, 2},
                             LayerCase{"NearJumpsPast600", 2, 598, 0, -1196.5f, 0}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(SceneryTest, AStageHasSixLayersAndTwoPlanets) {
    int far = 0, near = 0;
    for (TMore* layer : SpritesOf<TMore>())
        (layer->Kind == 0 ? far : near)++;
    EXPECT_EQ(far, 3);
    EXPECT_EQ(near, 3);
    EXPECT_EQ(SpritesOf<TPlanet>().size(), 2u);
}

TEST_F(SceneryTest, HyperspaceTurnsTenDegreesAFrameFrom350BackTo0) {
    auto* hyper = new THyper(Engine(), 410, 400);
    EXPECT_EQ(hyper->X(), 410 - hyper->Width() / 2.0);
    EXPECT_EQ(hyper->Alpha(), 0);
    hyper->Angle = 340;
    hyper->Move(1);
    EXPECT_EQ(hyper->Angle, 350);
    hyper->Move(1);
    EXPECT_EQ(hyper->Angle, 0);
    hyper->Move(1);
    EXPECT_EQ(hyper->Angle, 10);
}

TEST_F(SceneryTest, PlanetsAreDimmedScaledAndPlacedByTheirRolls) {
    for (int i = 0; i < 200; ++i) {
        auto* planet = new TPlanet(Engine(), 0, 0);
        ASSERT_GE(planet->SpeedFactor, 0.5);
        ASSERT_LE(planet->SpeedFactor, 1.4);
        ASSERT_GE(planet->Z(), 1);
        ASSERT_LE(planet->Z(), 10);
        ASSERT_GE(planet->ScaleX, 0.5f);
        ASSERT_LE(planet->ScaleX, 1.0f);
        ASSERT_EQ(planet->ScaleX, planet->ScaleY);
        ASSERT_EQ(planet->Red(), 150);
        ASSERT_EQ(planet->Alpha(), 255);
        ASSERT_EQ(planet->Name(), "planet");
        ASSERT_NE(planet->Image(), nullptr);
        planet->Kill();
    }
}

// Planets free themselves (and every other killed sprite) inside the engine's move pass; the pass
// must go on safely and the number of planets stays the same. A sprite that slides into a freed
// planet's place may miss its move in that pass.
TEST_F(SceneryTest, PlanetsLeavingTheScreenReplaceThemselvesInsideTheMovePass) {
    // An empty sky: no formation adds sprites to the count in this pass.
    Ship().StageLength = 0;
    for (TSprite* sprite : Engine().SpriteList()) {
        if (sprite->Name().rfind("enemyship", 0) == 0)
            sprite->Kill();
    }
    for (TPlanet* planet : SpritesOf<TPlanet>())
        planet->Kill();
    Engine().FreeDead();
    for (int i = 0; i < 8; ++i) {
        auto* planet = new TPlanet(Engine(), 100 * i, 599.9);
        planet->SpeedFactor = 1;
    }
    // Bullets killed earlier in the frame are freed by the first planet that leaves.
    for (int i = 0; i < 5; ++i)
        (new TPlayerPula(Engine(), 10 * i, -50, 1, 0))->Kill();
    const int before = Engine().Count();
    Engine().MoveAll(1);
    EXPECT_EQ(SpritesOf<TPlanet>().size(), 8u);
    EXPECT_TRUE(Engine().DeadList().empty());
    EXPECT_EQ(Engine().Count(), before - 5);
    int replaced = 0;
    for (const TPlanet* planet : SpritesOf<TPlanet>())
        replaced += planet->Y() < -397;
    EXPECT_GT(replaced, 0);
    // Those that missed their move leave in the next frames.
    Step(2);
    EXPECT_EQ(SpritesOf<TPlanet>().size(), 8u);
    for (const TPlanet* planet : SpritesOf<TPlanet>())
        EXPECT_LT(planet->Y(), -390);
}

TEST_F(SceneryTest, APlanetFollowsTheShiftByItsDepth) {
    auto* planet = new TPlanet(Engine(), 100, 0);
    Ship().ScrollDX = 2;
    planet->SetZ(4);
    planet->Move(1);
    EXPECT_FLOAT_EQ(planet->X(), 102);
    planet->SetZ(7);
    planet->Move(1);
    EXPECT_FLOAT_EQ(planet->X(), 103.4f);
    EXPECT_FLOAT_EQ(planet->Y(), static_cast<float>(2 * planet->SpeedFactor));
}

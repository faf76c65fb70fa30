#include <gtest/gtest.h>

#include "SpriteProbe.hpp"
#include "engine/Core/TComponent.hpp"

namespace {

struct TEngineFixture : ::testing::Test {
    std::vector<std::string> Log;
    TComponent Form{nullptr};
    TVeltoSprite Engine{&Form};

    TProbe* Make(const std::string& name, int z = 0) { return new TProbe(Engine, Log, name, z); }
    // A collidable box-only sprite at (x, y) with the default 10 x 10 box.
    TProbe* Box(const std::string& name, float x, float y, int z = 0) {
        TProbe* p = Make(name, z);
        p->Collidable = true;
        p->SetX(x);
        p->SetY(y);
        return p;
    }
};

}  // namespace

TEST_F(TEngineFixture, InsertionPutsTheNewestInFrontOfItsEquals) {
    Make("a"), Make("b"), Make("c");
    EXPECT_EQ(Order(Engine), "cba");
    Make("x", 5), Make("y", -1), Make("z", 5);
    EXPECT_EQ(Order(Engine), "ycbazx");
    TSprite* a = Engine.Items(3);
    a->SetZ(0);  // unchanged Z: no re-sort
    EXPECT_EQ(Order(Engine), "ycbazx");
    a->SetZ(5);  // in front of its new equals
    EXPECT_EQ(Order(Engine), "ycbazx");
    Engine.Items(0)->SetZ(9);
    EXPECT_EQ(Order(Engine), "cbazxy");
    EXPECT_EQ(Engine.Items(-1), nullptr);
    EXPECT_EQ(Engine.Items(Engine.Count()), nullptr);
}

TEST_F(TEngineFixture, KilledSpritesStayUntilFreeDeadWhichFreesTheLastKilledFirst) {
    TProbe* a = Make("a");
    TProbe* b = Make("b");
    Make("c");
    a->Kill();
    b->Kill();
    a->Kill();
    EXPECT_EQ(Engine.DeadList().size(), 2u);
    EXPECT_TRUE(a->Dead());
    EXPECT_EQ(Engine.Count(), 3);
    Engine.MoveAll(1);  // the dead still move
    EXPECT_EQ(Log, (std::vector<std::string>{"move c", "move b", "move a"}));
    Log.clear();
    Engine.FreeDead();
    EXPECT_EQ(Log, (std::vector<std::string>{"free b", "free a"}));
    EXPECT_EQ(Order(Engine), "c");
    EXPECT_TRUE(Engine.DeadList().empty());
}

TEST_F(TEngineFixture, DeletingASpriteTakesItOffBothListsAndTheEngineFreesTheRestFromTheEnd) {
    TProbe* a = Make("a");
    Make("b"), Make("c");
    a->Kill();
    delete a;
    EXPECT_TRUE(Engine.DeadList().empty());
    EXPECT_EQ(Order(Engine), "cb");
    Log.clear();
    {
        TVeltoSprite other(&Form);
        new TProbe(other, Log, "p");
        new TProbe(other, Log, "q", 1);
        new TProbe(other, Log, "r", 2);
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"free r", "free q", "free p"}));
}

TEST_F(TEngineFixture, MoveAllVisitsSpritesInsertedDuringThePass) {
    TProbe* a = Make("a", 1);
    Make("b", 2);
    bool spawned = false;
    a->OnMove = [&](TProbe&) {
        if (spawned)
            return;
        spawned = true;
        Make("behind", 5);  // after a: moved in the same pass
        Make("front", 0);   // before a: a is visited again
    };
    Engine.MoveAll(1);
    EXPECT_EQ(Log, (std::vector<std::string>{"move a", "move a", "move b", "move behind"}));
}

TEST_F(TEngineFixture, CollideAllTestsEachCollidablePairOnceInZOrder) {
    Box("a", 0, 0, 0);
    Box("b", 5, 5, 1);
    Box("c", 8, 8, 2);
    Box("off", 9, 9, 3)->Collidable = false;
    Engine.CollideAll();
    EXPECT_EQ(Log,
              (std::vector<std::string>{"a>b 0,0", "b>a 0,0", "a>c 0,0", "c>a 0,0", "b>c 0,0", "c>b 0,0"}));
}

TEST_F(TEngineFixture, BoxesThatTouchOrBelongToDeadSpritesDoNotCollide) {
    TProbe* a = Box("a", 0, 0);
    TProbe* edge = Box("edge", 10, 0);  // shares a's right edge
    TProbe* corner = Box("corner", 10, 10);
    a->Collide(*edge);
    a->Collide(*corner);
    EXPECT_TRUE(Log.empty());
    TProbe* over = Box("over", 9.5f, 0);  // rounds to 10: still touching only
    a->Collide(*over);
    EXPECT_TRUE(Log.empty());
    over->SetX(9.4f);
    a->Collide(*over);
    EXPECT_EQ(Log.size(), 2u);
    over->Kill();
    a->Collide(*over);
    over->Collide(*a);
    EXPECT_EQ(Log.size(), 2u);
}

TEST_F(TEngineFixture, BothHandlersRunEvenWhenTheFirstKills) {
    struct TKiller : TProbe {
        using TProbe::TProbe;
        void OnCollision(TSprite& other, int x, int y) override {
            TProbe::OnCollision(other, x, y);
            other.Kill();
            Kill();
        }
    };
    auto* a = new TKiller(Engine, Log, "a");
    a->Collidable = true;
    a->SetX(0);  // the box exists from the first position on
    a->SetY(0);
    Box("b", 0, 0);
    Engine.CollideAll();
    EXPECT_EQ(Log, (std::vector<std::string>{"b>a 0,0", "a>b 0,0"}));
}

TEST_F(TEngineFixture, SpritesCreatedByHandlersShiftTheListAndThePassFollowsThePositions) {
    struct TSpawner : TProbe {
        using TProbe::TProbe;
        void OnCollision(TSprite& other, int x, int y) override {
            TProbe::OnCollision(other, x, y);
            new TProbe(Engine(), Log, "boom", -1);  // in front of everything: indices shift
        }
    };
    auto* a = new TSpawner(Engine, Log, "a");
    a->Collidable = true;
    a->SetX(0);
    a->SetY(0);
    Box("b", 5, 0);
    Engine.CollideAll();
    // b (newest, first) hits a and a spawns in front; the next outer step (i = 1) now finds b and a
    // at positions 1 and 2 and tests them again, spawning once more. Nothing is read past the end.
    EXPECT_EQ(Log, (std::vector<std::string>{"b>a 0,0", "a>b 0,0", "b>a 0,0", "a>b 0,0"}));
    EXPECT_EQ(Engine.Count(), 4);
}

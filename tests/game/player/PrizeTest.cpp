/*
 * Tests how prizes are rolled, dropped, animated, collected and shown as weapon icons, using the
 * seeded random source and a running play stage from PlayFixture. Table tests reseed and call
 * RollPrizeKind directly. The other tests build TPriz sprites, mostly over the ship or its shield,
 * and then Step so that the frame's collision pass collects them. Afterwards they check the shared
 * Game state, the ship's gun and shield sprites, and the form's PrizeSlots array with its
 * TPlayerPriz icons. The slot tests also call AddPrizeSlot, FindPrizeSlot and RemovePrizeSlot
 * directly, in the order the removal relies on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Random.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/DropPrize.hpp"
#include "game/player/PrizeSlots.hpp"
#include "game/player/TMenuPriz.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TPlayerPriz.hpp"
#include "game/player/TPlayerShield.hpp"
#include "game/player/TPriz.hpp"
#include "game/shell/GameImage.hpp"

namespace {

// Fixture that adds helpers for placing prizes, raising the shield and checking sounds; the play
// stage itself comes from PlayFixture.
class PrizeTest : public PlayFixture {
protected:
    TForm1& Form() { return m_run->Form(); }

    // A prize laid over the middle of the ship, so that the next frame's collision pass picks it up.
    TPriz* PrizeOnShip(int kind) {
        // Only the kind matters here; the position set at construction is overwritten by the two
        // lines below.
        auto* prize = new TPriz(Engine(), 0, 0, 0, kind);
        // Centring the prize on the ship's middle makes the prize overlap the ship whatever the
        // two sprites' sizes are. A picture-based collision check therefore still finds
        // overlapping pixels.
        prize->SetX(Ship().X() + Ship().Width() / 2.0f - prize->Width() / 2.0f);
        prize->SetY(Ship().Y() + Ship().Height() / 2.0f - prize->Height() / 2.0f);
        return prize;
    }
    // Turns the shield on in both places it lives: the Game flags and timer, and the shield
    // sprite. The ship's own collision is switched off, so anything the ship picks up now has to
    // be taken by the shield.
    void RaiseShield(double time) {
        Game.ShieldOn = true;
        Game.ShieldTime = time;
        Ship().Shield->Visible = true;
        Ship().Shield->Collidable = true;
        Ship().Collidable = false;
    }
    // False both when the sound is not in the list and when it is found but not playing.
    bool Playing(const std::string& sound) {
        TSoundListItem* item = Form().Sound3D->SoundList().Find(sound);
        return item && item->IsPlaying();
    }
    std::vector<TPlayerPriz*> Icons() { return SpritesOf<TPlayerPriz>(); }
};

// The ship's own frame takes 0.1 off a weapon's or shield's time after the pickup.
constexpr double kTick = 0.1;

// Prepare may be nullptr and is then skipped; Check runs after the pickup frame, with Game already
// changed.
struct PickupCase {
    const char* Name;
    int Kind;
    std::function<void()> Prepare;
    std::function<void(PrizeTest&)> Check;
};

}  // namespace

// The table: 800 rolls give 51 double guns, 50 of each other power-up, one extra life and 548 coins.
TEST(PrizeRoll, EightHundredSeededRollsFollowTheTable) {
    // Indexed by kind, so slot 0 stays unused. The 548 coins split evenly over the three coin
    // looks, about 182.67 each.
    constexpr std::array<double, 10> kExpected{0, 51, 50, 50, 50, 50, 1, 548.0 / 3, 548.0 / 3, 548.0 / 3};
    // Many seeded rounds of 800 rolls: each round close to the table, their mean closer still.
    constexpr int kRounds = 200;
    std::array<double, 10> total{};
    for (int round = 0; round < kRounds; ++round) {
        // Each round has its own seed, so a failing round can be rerun from the seed printed with
        // the failure.
        RandomSeed(1000 + static_cast<uint64_t>(round));
        std::array<int, 10> count{};
        for (int i = 0; i < 800; ++i) {
            const int kind = RollPrizeKind();
            ASSERT_GE(kind, 1);
            ASSERT_LE(kind, 9);
            ++count[static_cast<size_t>(kind)];
        }
        // Coins are checked as one count, because the draw between the three looks is made apart
        // from the table roll.
        const int money = count[PrizeKind::Money1] + count[PrizeKind::Money2] + count[PrizeKind::Money3];
        // Five standard deviations of a binomial count of 800 (p = 548/800: 13.1; p = 1/16: 6.8).
        EXPECT_NEAR(money, 548, 66) << "seed " << 1000 + round;
        // Only the five power-ups are checked per round; the single extra life is too rare to test
        // in one round and is left to the mean below.
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_NEAR(count[static_cast<size_t>(kind)], 50, 35);
        for (int kind = 1; kind <= 9; ++kind)
            total[static_cast<size_t>(kind)] += count[static_cast<size_t>(kind)];
    }
    for (int kind = 1; kind <= 9; ++kind) {
        const double mean = total[static_cast<size_t>(kind)] / kRounds;
        const double expected = kExpected[static_cast<size_t>(kind)];
        // Five standard errors of the mean over the rounds.
        const double tolerance = 5 * std::sqrt(expected * (1 - expected / 800) / kRounds);
        EXPECT_NEAR(mean, expected, tolerance) << "kind " << kind;
    }
}

// A replay depends on the draws: one Random(800) per drop, and a Random(3) after it only for a coin.
TEST(PrizeRoll, ACoinDrawsItsLookAfterTheRollAndNothingElseDrawsTwice) {
    // Draws the expected sequence by hand, with the same thresholds as the table and the same
    // seed. RollPrizeKind must then consume exactly the same draws in the same order, or the
    // sequences drift apart from the first mismatch on.
    RandomSeed(42);
    std::vector<int> expected;
    for (int i = 0; i < 2000; ++i) {
        const int e = Random(800);
        const int kind = e <= 50    ? PrizeKind::DoubleGun
                         : e <= 100 ? PrizeKind::HeavyGun
                         : e <= 150 ? PrizeKind::Shield
                         : e <= 200 ? PrizeKind::RapidGun
                         : e <= 250 ? PrizeKind::Heart
                         : e == 251 ? PrizeKind::ExtraLife
                                    : 0;
        // The Random(3) runs only when no power-up matched. An extra draw for any other kind would
        // shift every later roll.
        expected.push_back(kind != 0 ? kind : PrizeKind::Money1 + Random(3));
    }
    RandomSeed(42);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(RollPrizeKind(), expected[i]) << "drop " << i;
}

TEST_F(PrizeTest, ADropIsAPrizeAtThePointGivenWithItsKindsLook) {
    RandomSeed(3);
    // One drop makes exactly one prize at the given point. Its depth comes out as 120 whatever the
    // third argument is.
    DropPrize(123, 45, -300);
    std::vector<TPriz*> prizes = SpritesOf<TPriz>();
    ASSERT_EQ(prizes.size(), 1u);
    TPriz& prize = *prizes[0];
    EXPECT_EQ(prize.X(), 123);
    EXPECT_EQ(prize.Y(), 45);
    EXPECT_EQ(prize.Z(), 120);
    EXPECT_TRUE(prize.Collidable);
    EXPECT_TRUE(prize.PixelCheck);
    ASSERT_NE(prize.Image(), nullptr);
    // The sprite's width is one tile of its image, not the whole strip.
    EXPECT_EQ(prize.Width(), prize.Image()->TileWidth());
}

// Image is the look's image name and Name the sprite name that goes with it; all three coins share
// the name "money". LastFrame is the last tile index and Period the number of moves each tile is
// shown.
struct LookCase {
    int Kind;
    const char* Image;
    const char* Name;
    int LastFrame;
    int Period;
};

TEST_F(PrizeTest, EveryKindLoopsItsTilesAndFallsSlowlyWithTheWorldsShift) {
    for (const LookCase c :
         {LookCase{1, "priz1", "priz1", 8, 12}, LookCase{2, "priz2", "priz2", 8, 12},
          LookCase{3, "prizshield", "prizshield", 8, 12}, LookCase{4, "priz3", "priz3", 8, 12},
          LookCase{5, "heart", "heart", 8, 12}, LookCase{6, "prizlife", "prizlife", 8, 12},
          LookCase{7, "money1", "money", 6, 14}, LookCase{8, "money2", "money", 6, 14},
          LookCase{9, "money3", "money", 6, 14}}) {
        SCOPED_TRACE(c.Image);
        auto* prize = new TPriz(Engine(), 200, 100, 0, c.Kind);
        EXPECT_EQ(prize->Image(), GameImage(c.Image));
        EXPECT_EQ(prize->Name(), c.Name);
        Ship().ScrollDX = 2;
        // One full loop through the tiles plus one move, so the wrap back to tile 0 is seen. For
        // the power-ups this is 12 * 9 + 1 = 109 moves, after which Y has grown by 43.6 and X by
        // 218.
        const int moves = c.Period * (c.LastFrame + 1) + 1;
        for (int move = 1; move <= moves; ++move) {
            prize->Move(1);
            // The first move shows tile 1, then every period the next, back to 0 after the last.
            ASSERT_EQ(prize->Frame(), ((move - 1) / c.Period + 1) % (c.LastFrame + 1)) << "move " << move;
        }
        EXPECT_NEAR(prize->Y(), 100 + 0.4 * moves, 1e-3);
        EXPECT_EQ(prize->X(), 200 + 2 * moves);
    }
}

TEST_F(PrizeTest, APrizeBelowTheScreenIsKeptThoughNoOneCanReachIt) {
    // Starts two pixels above the bottom edge, so the prize soon falls off the 600-pixel screen.
    auto* prize = new TPriz(Engine(), 400, 598, 0, 7);
    Step(300);
    EXPECT_FALSE(prize->Dead());
    // After 300 frames the prize is well below the screen and still alive, so it is never removed
    // for leaving the screen.
    EXPECT_GT(prize->Y(), 700);
}

// The sprite's name is only its look's; what the prize does goes by its kind.
TEST_F(PrizeTest, TheEffectGoesByTheKindWhateverTheSpriteIsCalled) {
    TPriz* prize = PrizeOnShip(PrizeKind::ExtraLife);
    // Renamed like a coin, but still of the extra-life kind; the check below shows that no score
    // was added.
    prize->SetName("money");
    const int lives = Game.Lives;
    const int score = Game.Score;
    Step();
    EXPECT_TRUE(prize->Dead());
    EXPECT_EQ(Game.Lives, lives + 1);
    EXPECT_EQ(Game.Score, score);
}

class PickupTest : public PrizeTest, public ::testing::WithParamInterface<PickupCase> {};

// Each case covers one kind: Prepare sets the starting state, one frame collects the prize, then
// the pickup sound and the case's own effects are checked.
TEST_P(PickupTest, TouchingTheShipTakesTheEffectAndEndsThePrize) {
    const PickupCase& c = GetParam();
    if (c.Prepare)
        c.Prepare();
    TPriz* prize = PrizeOnShip(c.Kind);
    Step();
    EXPECT_TRUE(prize->Dead());
    EXPECT_TRUE(Playing("takeit"));
    c.Check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickupTest,
    ::testing::Values(PickupCase{"DoubleGun", 1, nullptr,
                                 [](PrizeTest&) {
                                     // Picking up kind 1 sets weapon level 0 with gun tile 0 and
                                     // puts one icon in the first slot.
                                     EXPECT_EQ(Game.WeaponLevel, 0);
                                     EXPECT_EQ(Game.Player->Gun->Frame(), 0);
                                     // The timer starts at 80, and the ship's move in the same
                                     // frame has already taken one tick off it.
                                     EXPECT_NEAR(Game.Player->WeaponTime, 80 - kTick, 1e-9);
                                     EXPECT_EQ(Game.Form1->PrizeSlotCount, 1);
                                     EXPECT_EQ(Game.Form1->PrizeSlots[0].Variant, 1);
                                 }},
                      PickupCase{"HeavyGun", 2, nullptr,
                                 [](PrizeTest&) {
                                     // Kind 2 sets weapon level 1, gun tile 2 and slot variant 2.
                                     EXPECT_EQ(Game.WeaponLevel, 1);
                                     EXPECT_EQ(Game.Player->Gun->Frame(), 2);
                                     EXPECT_NEAR(Game.Player->WeaponTime, 80 - kTick, 1e-9);
                                     EXPECT_EQ(Game.Form1->PrizeSlots[0].Variant, 2);
                                 }},
                      PickupCase{"RapidGun", 4, nullptr,
                                 [](PrizeTest&) {
                                     // Kind 4 sets weapon level 2, gun tile 1 and slot variant 3,
                                     // so the weapon level and slot variant do not follow the kind
                                     // number.
                                     EXPECT_EQ(Game.WeaponLevel, 2);
                                     EXPECT_EQ(Game.Player->Gun->Frame(), 1);
                                     EXPECT_EQ(Game.Form1->PrizeSlots[0].Variant, 3);
                                 }},
                      PickupCase{"Shield", 3, nullptr,
                                 [](PrizeTest&) {
                                     // The shield pickup sets the same state that RaiseShield sets
                                     // by hand, with a timer of 100 less one tick.
                                     EXPECT_TRUE(Game.ShieldOn);
                                     EXPECT_NEAR(Game.ShieldTime, 100 - kTick, 1e-9);
                                     EXPECT_TRUE(Game.Player->Shield->Visible);
                                     EXPECT_TRUE(Game.Player->Shield->Collidable);
                                     EXPECT_FALSE(Game.Player->Collidable);
                                     // Only timed weapons get an icon.
                                     EXPECT_EQ(Game.Form1->PrizeSlotCount, 0);
                                 }},
                      PickupCase{"Heart", 5, [] { Game.Player->Health = 50; },
                                 [](PrizeTest&) { EXPECT_EQ(Game.Player->Health, 80); }},
                      PickupCase{"HeartStopsAtFullHealth", 5, [] { Game.Player->Health = 90; },
                                 [](PrizeTest&) {
                                     // From 90 the health stops at 100 instead of going to 120,
                                     // and the ship shows tile 0.
                                     EXPECT_EQ(Game.Player->Health, 100);
                                     EXPECT_EQ(Game.Player->Frame(), 0);
                                 }},
                      PickupCase{"ExtraLife", 6, nullptr, [](PrizeTest&) { EXPECT_EQ(Game.Lives, 4); }},
                      PickupCase{"Money", 8, [] { Game.Score = 1000; },
                                 [](PrizeTest&) {
                                     EXPECT_GE(Game.Score, 1000);
                                     // The coin adds between 0 and 69, as measured in the test
                                     // below.
                                     EXPECT_LE(Game.Score, 1069);
                                 }}),
    [](const auto& test) { return std::string(test.param.Name); });

// Over many coins the score grows by 0 .. 69 each, 34.5 on average, and a coin can be worth nothing.
TEST_F(PrizeTest, ACoinIsWorthZeroToSixtyNine) {
    int zeros = 0, top = 0;
    // Calls OnCollision directly rather than through a frame. This makes 700 coin pickups quick
    // and unaffected by the ship's own moves.
    for (int i = 0; i < 700; ++i) {
        const int before = Game.Score;
        auto* prize = new TPriz(Engine(), 0, 0, 0, 7);
        prize->OnCollision(Ship(), 0, 0);
        const int gain = Game.Score - before;
        ASSERT_GE(gain, 0);
        ASSERT_LE(gain, 69);
        zeros += gain == 0;
        top += gain == 69;
    }
    // With 70 equally likely values, each end is expected about ten times in 700 pickups, so
    // seeing each at least once shows that both ends of the range can occur.
    EXPECT_GT(zeros, 0);
    EXPECT_GT(top, 0);
}

TEST_F(PrizeTest, AShieldPrizeTakenWithTheShieldUpExtendsItAndTheShipStaysUntouchable) {
    RaiseShield(50);
    // The shield takes its place around the ship in the frame's moves.
    Step();
    TPriz* prize = PrizeOnShip(3);
    Step();
    // Collected by the shield, since the ship itself does not collide now.
    EXPECT_TRUE(prize->Dead());
    // 50 plus the 100 from the prize, less one tick for each of the two frames stepped with the
    // shield up.
    EXPECT_NEAR(Game.ShieldTime, 150 - 2 * kTick, 1e-9);
    EXPECT_FALSE(Ship().Collidable);
    EXPECT_TRUE(Ship().Shield->Collidable);
}

TEST_F(PrizeTest, TheShieldCollectsAPrizeOutsideTheShipsOwnPicture) {
    RaiseShield(100);
    // The shield away from the ship for the next collision pass (its move brings it back after).
    TPlayerShield& shield = *Ship().Shield;
    // Moves the shield far from the ship; the prize below is centred on the shield alone.
    shield.SetX(500);
    shield.SetY(60);
    auto* prize = new TPriz(Engine(), 0, 0, 0, 6);
    prize->SetX(shield.X() + shield.Width() / 2.0f - prize->Width() / 2.0f);
    prize->SetY(shield.Y() + shield.Height() / 2.0f - prize->Height() / 2.0f);
    Step();
    EXPECT_TRUE(prize->Dead());
    // An extra-life prize, so the added life shows that the shield, and not the ship, took the
    // prize.
    EXPECT_EQ(Game.Lives, 4);
}

TEST_F(PrizeTest, APrizeTouchingAnythingElseStays) {
    // Two prizes laid on the same spot overlap each other but neither touches the ship.
    auto* a = new TPriz(Engine(), 100, 100, 0, 1);
    auto* b = new TPriz(Engine(), 100, 100, 0, 5);
    Step();
    EXPECT_FALSE(a->Dead());
    EXPECT_FALSE(b->Dead());
    // No weapon was taken, so the level stays at -1, the value before any pickup.
    EXPECT_EQ(Game.WeaponLevel, -1);
}

// The heavy gun replaces the double gun: one icon, the heavy gun's, in the first slot's place.
TEST_F(PrizeTest, AnotherWeaponReplacesTheSlotOfTheFirst) {
    PrizeOnShip(1);
    Step();
    ASSERT_EQ(Icons().size(), 1u);
    TPlayerPriz* doubleIcon = Icons()[0];
    EXPECT_EQ(doubleIcon->Image(), GameImage("priz1"));
    // Set below the full 80, so the check at the end shows that the new weapon restarted the
    // timer.
    Ship().WeaponTime = 35;
    PrizeOnShip(2);
    Step();
    EXPECT_TRUE(doubleIcon->Dead());
    ASSERT_EQ(Icons().size(), 1u);
    TPlayerPriz& icon = *Icons()[0];
    EXPECT_EQ(icon.Image(), GameImage("priz2"));
    // The new icon sits at the first slot's place, at depth 400.
    EXPECT_EQ(icon.X(), 15);
    EXPECT_EQ(icon.Y(), 515);
    EXPECT_EQ(icon.Z(), 400);
    EXPECT_EQ(Form().PrizeSlotCount, 1);
    EXPECT_EQ(Form().PrizeSlots[0].Kind, 1);
    EXPECT_EQ(Form().PrizeSlots[0].Variant, 2);
    // The slot holds the new icon itself, and the double gun's icon is gone.
    EXPECT_EQ(Form().PrizeSlots[0].Icon, &icon);
    EXPECT_EQ(Game.WeaponLevel, 1);
    EXPECT_EQ(Ship().Gun->Frame(), 2);
    EXPECT_NEAR(Ship().WeaponTime, 80 - kTick, 1e-9);
}

TEST_F(PrizeTest, TheSameWeaponTwiceKeepsOneIconAndRestartsTheTimer) {
    PrizeOnShip(1);
    Step();
    TPlayerPriz* icon = Icons().at(0);
    // Lowered so that the second pickup can be seen to restart the timer at 80.
    Ship().WeaponTime = 20;
    PrizeOnShip(1);
    Step();
    // Still the very same icon object, with no second one added.
    EXPECT_EQ(Icons(), std::vector<TPlayerPriz*>{icon});
    EXPECT_EQ(Form().PrizeSlotCount, 1);
    EXPECT_NEAR(Ship().WeaponTime, 80 - kTick, 1e-9);
}

TEST_F(PrizeTest, AnExpiredWeaponTakesItsIconAway) {
    PrizeOnShip(4);
    Step();
    ASSERT_EQ(Form().PrizeSlotCount, 1);
    TPlayerPriz* icon = Icons().at(0);
    // 80 down in steps of 0.1: the 700 tenths add up to a hair less than 70, so the 701st frame ends it.
    Step(699);
    EXPECT_EQ(Game.WeaponLevel, 2);
    EXPECT_FALSE(icon->Dead());
    // This frame runs the timer out: the weapon level goes back to -1 and the slot and icon are
    // cleared.
    Step();
    EXPECT_EQ(Game.WeaponLevel, -1);
    EXPECT_TRUE(icon->Dead());
    EXPECT_EQ(Form().PrizeSlotCount, 0);
    EXPECT_EQ(Form().PrizeSlots[0].Kind, 0);
}

// A removed slot's later neighbours hand their looks down; the icons stay in their places and the last
// one goes.
TEST_F(PrizeTest, RemovingASlotHandsTheLaterSlotsLooksDown) {
    // The arguments are kind then variant, as the slot checks after the removal show.
    AddPrizeSlot(2, 1);
    AddPrizeSlot(1, 3);
    ASSERT_EQ(Form().PrizeSlotCount, 2);
    TPlayerPriz* first = Form().PrizeSlots[0].Icon;
    TPlayerPriz* second = Form().PrizeSlots[1].Icon;
    // Each later slot's icon sits 100 pixels below the one before it: 515, then 615.
    EXPECT_EQ(second->Y(), 615);
    // A search that finds nothing returns -1 and also leaves Game.PrizeSlotIndex at -1.
    EXPECT_EQ(FindPrizeSlot(1, 2), -1);
    EXPECT_EQ(Game.PrizeSlotIndex, -1);
    ASSERT_EQ(FindPrizeSlot(2, 1), 0);
    // Called with no argument right after FindPrizeSlot found slot 0, and slot 0 is the one whose
    // look is dropped.
    RemovePrizeSlot();
    EXPECT_EQ(Form().PrizeSlotCount, 1);
    EXPECT_EQ(Form().PrizeSlots[0].Icon, first);
    // The first icon keeps its place and takes over the second slot's image and tile width; the
    // second icon is killed and its slot emptied.
    EXPECT_EQ(first->Y(), 515);
    EXPECT_EQ(first->Image(), GameImage("priz3"));
    EXPECT_EQ(first->Width(), GameImage("priz3")->TileWidth());
    EXPECT_EQ(Form().PrizeSlots[0].Kind, 1);
    EXPECT_EQ(Form().PrizeSlots[0].Variant, 3);
    EXPECT_TRUE(second->Dead());
    EXPECT_EQ(Form().PrizeSlots[1].Kind, 0);
    EXPECT_EQ(Form().PrizeSlots[1].Icon, nullptr);
}

TEST_F(PrizeTest, HelpPagePrizesLoopInPlace) {
    for (int type = 1; type <= 7; ++type) {
        auto* prize = new TMenuPriz(Engine(), 50, 60, 0, type);
        // Type 7 has six tiles shown ten moves each, the others nine tiles shown six moves each.
        // Worked for type 7: 10 * 6 + 1 = 61 moves, ending on tile 1.
        const int last = type == 7 ? 5 : 8, period = type == 7 ? 10 : 6;
        EXPECT_EQ(prize->Name(), "priz");
        EXPECT_FALSE(prize->Collidable);
        for (int move = 1; move <= period * (last + 1) + 1; ++move) {
            prize->Move(1);
            ASSERT_EQ(prize->Frame(), ((move - 1) / period + 1) % (last + 1))
                << "type " << type << " move " << move;
        }
        // Help-page prizes only animate: after all the moves they are still where they were
        // placed.
        EXPECT_EQ(prize->X(), 50);
        EXPECT_EQ(prize->Y(), 60);
    }
}

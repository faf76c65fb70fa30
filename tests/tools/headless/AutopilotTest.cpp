/*
 * Drives the autopilot through headless stage-1 runs built by StageOneOptions, with seed 7 and
 * nothing drawn. The replay test compares the full text output of whole runs. The dodge test flies
 * the same empty scene twice: first to learn where the ship's centre is at frame 60, then with a
 * bullet placed to arrive there at that frame. The prize test drops a prize beside the ship in a
 * fresh run for each side. The last test compares the final state line of a flown run against one
 * with the autopilot off. ClearEnemyShips is always called after Start, once the stage's sprites
 * exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "InGameFolder.hpp"
#include "THeadlessRun.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/enemies/TEnemyShip.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPriz.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The autopilot flying stage 1 of a new game: its runs replay, and in small scenes it keeps the ship
// out of a bullet's way and takes it to a prize, by the game's own rules.

namespace {

// Frames and StateEvery default to 0 for runs that are stepped by hand, and every run shares one
// output folder under the temp directory.
THeadlessOptions StageOneOptions(bool autopilot, int frames = 0, int stateEvery = 0) {
    THeadlessOptions options;
    options.Seed = 7;
    options.Frames = frames;
    options.StateEvery = stateEvery;
    options.PlayStage = 1;
    options.Render = false;
    options.Autopilot = autopilot;
    options.OutDir = std::filesystem::temp_directory_path() / "zarnix-autopilot";
    return options;
}

// A nonzero exit is only a non-fatal failure, so the text is still returned for the caller's
// comparisons.
std::string RunToText(THeadlessOptions options) {
    THeadlessRun run(std::move(options));
    std::ostringstream out;
    EXPECT_EQ(run.Run(out), 0);
    return out.str();
}

// For "a\nb\n" this gives "b", because getline fails at the end instead of reading an empty line;
// empty text gives "".
std::string LastLine(const std::string& text) {
    std::string last;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        last = line;
    return last;
}

// Matches name=integer at the start of the line or after a space, so "Score" is not found inside a
// longer name such as "HighScore"; a missing field gives -1.
int IntField(const std::string& line, const std::string& name) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("(^| )" + name + "=(-?[0-9]+)")))
        return -1;
    return std::stoi(match[2]);
}

// A scene of its own: the stage's enemy ships retired (the way the game retires those below the
// screen), so only what a test adds can reach the ship.
void ClearEnemyShips(THeadlessRun& run) {
    for (TSprite* sprite : run.Form().VeltoSprite1->SpriteList()) {
        if (auto* ship = dynamic_cast<TEnemyShip*>(sprite); ship && !ship->Dead())
            ship->TakeDamage(200);
    }
}

// A predicate returning a pointer, as dynamic_cast does, counts as true when the pointer is
// non-null; dead sprites are never counted.
int CountOf(THeadlessRun& run, auto isIt) {
    int count = 0;
    for (const TSprite* sprite : run.Form().VeltoSprite1->SpriteList())
        count += !sprite->Dead() && isIt(sprite);
    return count;
}

struct BulletCase {
    const char* Name;
    // Degrees, -90 straight down.
    double Heading;
};

// The bullet is timed to reach the ship at frame 60, and the run continues 60 more frames so a
// late hit still registers.
constexpr int kImpactFrame = 60;
constexpr double kBulletSpeed = 1.5;

class AutopilotDodges : public ::testing::TestWithParam<BulletCase> {};

}  // namespace

// Over 3000 frames with state printed every 100, the same autopilot seed must reproduce the text
// exactly, and seed 12 instead of 11 must change it.
TEST(Autopilot, SameSeedsReplayTheSameRunAndTheAutopilotSeedMatters) {
    InGameFolder folder;
    THeadlessOptions first = StageOneOptions(true, 3000, 100);
    first.AutopilotSeed = 11;
    THeadlessOptions again = first;
    THeadlessOptions otherPilot = first;
    otherPilot.AutopilotSeed = 12;
    const std::string a = RunToText(std::move(first));
    EXPECT_EQ(a, RunToText(std::move(again)));
    EXPECT_NE(a, RunToText(std::move(otherPilot)));
}

TEST_P(AutopilotDodges, ABulletAimedAtWhereTheShipWouldBeMissesIt) {
    const BulletCase& c = GetParam();
    InGameFolder folder;
    // Where the ship's middle is after kImpactFrame frames of the pilot's flight in an empty scene,
    // and how far the world shifted meanwhile (a bullet shifts with it).
    double targetX = 0, targetY = 0, shift = 0;
    std::string emptyPath;
    {
        THeadlessRun run(StageOneOptions(true));
        run.Start();
        ClearEnemyShips(run);
        while (run.Frame() < kImpactFrame) {
            run.StepFrame();
            shift += Game.Player->ScrollDX;
            emptyPath += std::to_string(Game.Player->TravelX) + ' ';
        }
        // The ship's centre at frame 60 of the empty flight is the bullet's target.
        targetX = Game.Player->X() + Game.Player->Width() / 2.0;
        targetY = Game.Player->Y() + Game.Player->Height() / 2.0;
    }
    // The same flight with a bullet timed to meet the ship there.
    THeadlessRun run(StageOneOptions(true));
    run.Start();
    ClearEnemyShips(run);
    auto* bullet = new TFortPula(*run.Form().VeltoSprite1, 0, 0, c.Heading, kBulletSpeed, 0);
    // Per-frame motion as the test models it: screen y grows downward, hence the minus on sin,
    // plus one pixel more down each frame. Straight down with Velocity 1.5 gives dx 0 and dy 2.5,
    // that is 150 pixels over 60 frames.
    const double radians = c.Heading * M_PI / 180;
    const double dx = std::cos(radians) * bullet->Velocity;
    const double dy = -std::sin(radians) * bullet->Velocity + 1;
    // Start position is target minus the travel over 60 frames and minus the world shift summed in
    // the empty run, offset by half the bullet's size so its centre meets the ship's centre.
    bullet->SetX(static_cast<float>(targetX - shift - dx * kImpactFrame - bullet->Width() / 2.0));
    bullet->SetY(static_cast<float>(targetY - dy * kImpactFrame - bullet->Height() / 2.0));
    std::string path;
    while (run.Frame() < kImpactFrame + 60) {
        run.StepFrame();
        // Only frames up to impact are compared with the empty flight.
        if (run.Frame() <= kImpactFrame)
            path += std::to_string(Game.Player->TravelX) + ' ';
    }
    // Unchanged health shows the ship was not hit. A path that differs shows the pilot reacted,
    // rather than the bullet simply missing.
    EXPECT_EQ(Game.Player->Health, 100) << "the ship was hit";
    EXPECT_NE(path, emptyPath) << "the ship flew as if there were no bullet";
}

INSTANTIATE_TEST_SUITE_P(Bullets, AutopilotDodges,
                         ::testing::Values(BulletCase{"StraightDown", -90}, BulletCase{"FromUpperLeft", -60},
                                           BulletCase{"FromUpperRight", -120}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(Autopilot, FliesToAPrizeBesideTheShip) {
    InGameFolder folder;
    // The prize sits 220 pixels to either side and 80 above the ship, with a fresh run for each
    // side.
    for (const double side : {-220.0, 220.0}) {
        THeadlessRun run(StageOneOptions(true));
        run.Start();
        ClearEnemyShips(run);
        const TPlayer& ship = *Game.Player;
        new TPriz(*run.Form().VeltoSprite1, ship.X() + side, ship.Y() - 80, 0, 5);
        auto prizes = [&run] {
            return CountOf(run, [](const TSprite* s) { return dynamic_cast<const TPriz*>(s); });
        };
        ASSERT_EQ(prizes(), 1);
        // Stepping stops as soon as the prize is gone, with a budget of 300 frames.
        for (int frame = 0; frame < 300 && prizes() > 0; ++frame)
            run.StepFrame();
        EXPECT_EQ(prizes(), 0) << "prize at " << side << " not taken";
    }
}

TEST(Autopilot, PlaysStageOneBetterThanAShipStandingStill) {
    InGameFolder folder;
    const int frames = 6000;
    // With StateEvery equal to the frame count, the last line is the state at frame 6000. The
    // flown run must actually reach that frame, score strictly more, and end on no earlier stage.
    const std::string still = LastLine(RunToText(StageOneOptions(false, frames, frames)));
    const std::string flown = LastLine(RunToText(StageOneOptions(true, frames, frames)));
    ASSERT_EQ(IntField(flown, "frame"), frames) << flown;
    EXPECT_GT(IntField(flown, "Score"), IntField(still, "Score")) << still << '\n' << flown;
    EXPECT_GE(IntField(flown, "Stage"), IntField(still, "Stage")) << still << '\n' << flown;
}

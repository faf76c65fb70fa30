/*
 * Plays stage one headless twice with the same seed and autopilot, once drawing every frame and
 * once through TPacedHeadlessGraphics, which judges each frame shown or not. It then compares the
 * state and detail lines of all 400 frames. The counters show that pacing really dropped frames,
 * so matching lines mean the rules ignore drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/Core/Platform/Clock.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/TForm1.hpp"
#include "tools/headless/PacedHeadlessGraphics.hpp"

// The window's pacing leaves out whole frames' drawing; the game's rules must not notice.
namespace {

// Judged counts frames the pacing decided on; Shown counts those it drew.
struct TFrameCount {
    int Judged = 0;
    int Shown = 0;
};

constexpr int kFrames = 400;

THeadlessOptions StageOne() {
    THeadlessOptions options;
    options.Seed = 7;
    options.PlayStage = 1;
    options.Autopilot = true;
    options.Detail = true;
    return options;
}

// Records one state-plus-detail line per stepped frame; these lines are all that the two runs are
// compared on.
std::vector<std::string> StateLines(THeadlessRun& run) {
    run.Start();
    std::vector<std::string> lines;
    for (int frame = 0; frame < kFrames; ++frame) {
        run.StepFrame();
        lines.push_back(run.StateLine() + " " + run.DetailLine());
    }
    return lines;
}

}  // namespace

TEST(PacedGame, StageOnePlaysTheSameWhetherEveryFrameIsDrawnOrOnlyEverySecond) {
    TestGameFolder folder;
    THeadlessRun plain(StageOne());
    const std::vector<std::string> expected = StateLines(plain);

    TFrameCount count;
    THeadlessOptions options = StageOne();
    std::unique_ptr<THeadlessRun> paced;
    options.MakeGraphics = [&paced, &count] {
        return std::make_unique<TPacedHeadlessGraphics>(*paced, [&count](bool shown) {
            ++count.Judged;
            count.Shown += shown;
        });
    };
    paced = std::make_unique<THeadlessRun>(options);
    const std::vector<std::string> lines = StateLines(*paced);

    // The paced run really left frames out: about every second one of its stage.
    EXPECT_GE(count.Judged, kFrames);
    // At most every second frame plus one for the first: 400 judged frames allow at most 201
    // shown.
    EXPECT_LE(count.Shown, count.Judged / 2 + 1);
    EXPECT_GE(count.Shown, kFrames / 2);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], expected[i]) << "frame " << i + 1;
}

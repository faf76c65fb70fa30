#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "THeadlessRun.hpp"
#include "game/TestGameFolder.hpp"
#include "game/feedback/TPlayFeedback.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The hit, loss, points and prize cues are drawn from the rules' state and never reach back into
// it: a game played with them and in the classic look goes frame for frame the same, and its
// pictures differ exactly where a cue shows.

namespace {

constexpr int kFrames = 1500;
constexpr int kHitFrame = 400;
constexpr int kLossFrame = 800;

uint64_t PictureHash(const std::vector<uint32_t>& pixels) {
    uint64_t hash = 1469598103934665603ull;
    for (const uint32_t p : pixels) {
        hash ^= p;
        hash *= 1099511628211ull;
    }
    return hash;
}

// What one frame of a run left: the rules' state, the picture, and what the cues had to show.
struct TFrameRecord {
    std::string State;
    uint64_t Picture = 0;
    // Something showed when the frame was drawn: an aged popup on screen, or a flash already running.
    bool CueShown = false;
    // Nothing at all was pending after the frame, so nothing can have been drawn in it.
    bool NothingPending = false;
};

bool PopupOnScreen(const TPopup& popup) {
    const double y = popup.Y - TPlayFeedback::Rise(popup);
    return popup.Age >= 1 && TPlayFeedback::PopupAlpha(popup) > 0 && y > 0 && y < 560 && popup.X > 0 &&
           popup.X < 800;
}

std::vector<TFrameRecord> Play(bool classic, int& popupsSeen) {
    TestGameFolder folder;
    THeadlessOptions options;
    options.Seed = 7;
    options.PlayStage = 1;
    options.Autopilot = true;
    options.Classic = classic;
    THeadlessRun run(std::move(options));
    run.Start();
    std::vector<TFrameRecord> records;
    popupsSeen = 0;
    int flashRunning = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        run.StepFrame();
        const TPlayFeedback& feedback = *run.Form().Feedback;
        TFrameRecord record;
        record.State = run.StateLine() + " " + run.DetailLine();
        record.Picture = PictureHash(run.Picture());
        bool popupShown = false;
        for (const TPopup& popup : feedback.Popups())
            popupShown = popupShown || PopupOnScreen(popup);
        popupsSeen += static_cast<int>(feedback.Popups().size());
        record.CueShown = popupShown || flashRunning > 0;
        record.NothingPending =
            feedback.Popups().empty() && feedback.ShipFlashAlpha() == 0 && feedback.TintAlpha() == 0;
        records.push_back(record);
        flashRunning = std::max(0, flashRunning - 1);
        // The same blows in both runs: a graze, then the ship lost.
        if (Game.GameState == TGameState::Play && Game.Player) {
            if (frame == kHitFrame) {
                Game.Player->TakeDamage(10);
                flashRunning = TPlayFeedback::kHitFrames - 2;
            } else if (frame == kLossFrame) {
                Game.Player->TakeDamage(Game.Player->Health);
                flashRunning = TPlayFeedback::kHitFrames - 2;
            }
        }
    }
    return records;
}

}  // namespace

TEST(PlayFeedback, TheCuesChangeNoRuleAndShowOnlyWhereTheyAre) {
    int popupsWithCues = 0, popupsClassic = 0;
    const std::vector<TFrameRecord> cues = Play(false, popupsWithCues);
    const std::vector<TFrameRecord> classic = Play(true, popupsClassic);
    ASSERT_EQ(cues.size(), classic.size());

    EXPECT_GT(popupsWithCues, 0) << "the autopilot's kills showed no points";
    EXPECT_EQ(popupsClassic, 0) << "the classic look listened to the cues";
    int shown = 0, plain = 0;
    for (size_t i = 0; i < cues.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        ASSERT_EQ(cues[i].State, classic[i].State) << "the rules parted at frame " << frame;
        if (cues[i].CueShown) {
            ++shown;
            EXPECT_NE(cues[i].Picture, classic[i].Picture) << "a cue did not show at frame " << frame;
        } else if (cues[i].NothingPending && i > 0 && cues[i - 1].NothingPending) {
            ++plain;
            EXPECT_EQ(cues[i].Picture, classic[i].Picture) << "a cue left a trace at frame " << frame;
        }
    }
    EXPECT_GT(shown, 2 * (TPlayFeedback::kHitFrames - 2));
    EXPECT_GT(plain, 0);
}

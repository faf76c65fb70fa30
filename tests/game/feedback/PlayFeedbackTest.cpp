#include <gtest/gtest.h>

#include "game/feedback/TPlayFeedback.hpp"

// The cues' own timing: every cue fades to nothing in its time, a lost ship outshines a hit, and
// popups neither pile up nor outlive their time.

namespace {

// The frames a fade shows something, stepping until it is gone (or a limit far past every cue).
int FramesShowing(TPlayFeedback& feedback, uint8_t (TPlayFeedback::*alpha)() const) {
    int frames = 0;
    while ((feedback.*alpha)() > 0 && frames < 1000) {
        feedback.Step();
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(PlayFeedback, EachCueFadesOutInItsTimeAndALostShipOutshinesAHit) {
    TPlayFeedback hit;
    hit.ShipHit(10);
    const uint8_t hitFlash = hit.ShipFlashAlpha(), hitTint = hit.TintAlpha();
    EXPECT_GT(hitFlash, 0);
    EXPECT_GT(hitTint, 0);
    TPlayFeedback heavy;
    heavy.ShipHit(30);
    EXPECT_GT(heavy.ShipFlashAlpha(), hitFlash);
    TPlayFeedback lost;
    lost.ShipLost();
    EXPECT_GT(lost.TintAlpha(), 2 * hitTint);
    EXPECT_GE(lost.ShipFlashAlpha(), heavy.ShipFlashAlpha());

    EXPECT_EQ(FramesShowing(hit, &TPlayFeedback::ShipFlashAlpha), TPlayFeedback::kHitFrames);
    EXPECT_EQ(hit.TintAlpha(), 0);
    EXPECT_EQ(FramesShowing(lost, &TPlayFeedback::TintAlpha), TPlayFeedback::kLostFrames);
}

TEST(PlayFeedback, AHitDuringAStrongerFlashKeepsTheStrongerOne) {
    TPlayFeedback feedback;
    feedback.ShipHit(30);
    feedback.Step();
    const uint8_t before = feedback.ShipFlashAlpha();
    feedback.ShipHit(10);
    // Restarted, and as strong as the heavy hit's start.
    EXPECT_GT(feedback.ShipFlashAlpha(), before);
    TPlayFeedback fresh;
    fresh.ShipHit(30);
    EXPECT_EQ(feedback.ShipFlashAlpha(), fresh.ShipFlashAlpha());
}

TEST(PlayFeedback, PopupsRiseFadeAndGoAfterTheirTime) {
    for (const TPopupKind kind : {TPopupKind::Points, TPopupKind::Prize}) {
        TPlayFeedback feedback;
        feedback.Popup(100, 200, "+50", kind);
        ASSERT_EQ(feedback.Popups().size(), 1u);
        double lastRise = -1;
        int lastAlpha = 256;
        for (int age = 0; age < TPlayFeedback::Lifetime(kind); ++age) {
            ASSERT_EQ(feedback.Popups().size(), 1u) << "gone early at age " << age;
            const TPopup& popup = feedback.Popups().front();
            EXPECT_GT(TPlayFeedback::Rise(popup), lastRise);
            EXPECT_LE(TPlayFeedback::PopupAlpha(popup), lastAlpha);
            lastRise = TPlayFeedback::Rise(popup);
            lastAlpha = TPlayFeedback::PopupAlpha(popup);
            feedback.Step();
        }
        EXPECT_TRUE(feedback.Popups().empty());
        EXPECT_EQ(TPlayFeedback::PopupAlpha({"+50", 0, 0, 0, kind}), 255);
    }
}

TEST(PlayFeedback, APileOfPopupsKeepsTheNewestAndClearEndsEverything) {
    TPlayFeedback feedback;
    const int extra = 5;
    for (int i = 0; i < static_cast<int>(TPlayFeedback::kMaxPopups) + extra; ++i)
        feedback.Popup(i, 0, std::to_string(i), TPopupKind::Points);
    ASSERT_EQ(feedback.Popups().size(), TPlayFeedback::kMaxPopups);
    EXPECT_EQ(feedback.Popups().front().Text, std::to_string(extra));
    EXPECT_EQ(feedback.Popups().back().Text, std::to_string(TPlayFeedback::kMaxPopups + extra - 1));

    feedback.ShipLost();
    feedback.Clear();
    EXPECT_TRUE(feedback.Popups().empty());
    EXPECT_EQ(feedback.ShipFlashAlpha(), 0);
    EXPECT_EQ(feedback.TintAlpha(), 0);
}

TEST(PlayFeedback, PopupsFromTheEdgesStartWhereTheyCanBeRead) {
    struct TCase {
        double X, Y, StartX, StartY;
    };
    const TCase cases[] = {
        {400, 300, 400, 300},                                            // in the open: where it happened
        {400, -12, 400, TPlayFeedback::kPopupTop},                       // a ship killed coming in
        {-30, 200, TPlayFeedback::kPopupLeft, 200},                      // off the left edge
        {820, 20, TPlayFeedback::kPopupRight, TPlayFeedback::kPopupTop}  // top right corner
    };
    for (const TCase& c : cases) {
        TPlayFeedback feedback;
        feedback.Popup(c.X, c.Y, "+30", TPopupKind::Points);
        const TPopup& popup = feedback.Popups().front();
        EXPECT_EQ(popup.X, c.StartX) << c.X << "," << c.Y;
        EXPECT_EQ(popup.Y, c.StartY) << c.X << "," << c.Y;
    }
    // Risen all the way, a popup from the top stays below the HUD's top line (20 px high).
    TPopup risen{"+30", 400, TPlayFeedback::kPopupTop, TPlayFeedback::kPointsFrames - 1, TPopupKind::Points};
    EXPECT_GT(risen.Y - TPlayFeedback::Rise(risen), 30);
}

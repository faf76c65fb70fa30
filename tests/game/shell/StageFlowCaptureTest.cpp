#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StageFlowFixture.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "game/player/TMenuScreen.hpp"

// The stage intro, stage complete and game-over screens drawn with the generated art, written to
// review/flow-<name>.png in the build folder for people to look at, and checked where the picture
// must show something.

namespace {

int Brightness(uint32_t argb) {
    return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF));
}

class StageFlowCaptureTest : public StageFlowFixture {
protected:
    StageFlowCaptureTest() {
        m_render = true;
        m_stage = 0;
    }
    void SetUp() override {
        StageFlowFixture::SetUp();
        Form().LeaveState(TGameState::Logo);
        Form().EnterState(TGameState::MainMenu);
        Form().NewGame();
    }
    std::vector<uint32_t> Capture(const std::string& name) {
        const std::filesystem::path review =
            std::filesystem::path(ZARNIX_RUNTIME_DIR).parent_path() / "review";
        std::filesystem::create_directories(review);
        EXPECT_TRUE(m_run->WriteCapture(review / ("flow-" + name + ".png")));
        return m_run->Picture();
    }
    // Pixels of the rectangle brighter than the threshold.
    static int BrightPixels(const std::vector<uint32_t>& picture, int x0, int y0, int x1, int y1,
                            int threshold) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                count += Brightness(picture[static_cast<size_t>(y * 800 + x)]) > threshold;
        }
        return count;
    }
};

TEST_F(StageFlowCaptureTest, TheIntroShowsTheStageCaptionOnlyAfterBegin) {
    Step(400);
    const std::vector<uint32_t> rising = Capture("intro-rising");
    Step(200);
    const std::vector<uint32_t> caption = Capture("intro-caption");
    ASSERT_EQ(caption.size(), 800u * 600u);
    // "Stage 1" in white at (330, 260), 35 pixels high.
    EXPECT_GT(BrightPixels(caption, 330, 260, 480, 300, 600), 100);
    EXPECT_LT(BrightPixels(rising, 330, 260, 480, 300, 600),
              BrightPixels(caption, 330, 260, 480, 300, 600) / 4);
    // In the display face of the stage-complete message that ends the stage.
    EXPECT_EQ(Form().VeltoFont1->FamilyName(), "Bebas Neue");
}

TEST_F(StageFlowCaptureTest, StageCompleteShowsItsMessageAndTheLeavingShip) {
    StepUntil(TGameState::Play, 750);
    // Straight to the end of the stage.
    Ship().Distance = Ship().StageLength + 9.995;
    StepUntil(TGameState::StageComplete, 10);
    ASSERT_EQ(Game.GameState, TGameState::StageComplete);
    Step(120);
    const std::vector<uint32_t> picture = Capture("stage-complete");
    ASSERT_EQ(picture.size(), 800u * 600u);
    ASSERT_NE(Form().MenuScreen, nullptr);
    const int top = static_cast<int>(Form().MenuScreen->Y());
    EXPECT_EQ(top, 180);
    EXPECT_GT(BrightPixels(picture, 120, top, 120 + Form().MenuScreen->Width(),
                           top + Form().MenuScreen->Height(), 300),
              500);
}

TEST_F(StageFlowCaptureTest, GameOverShowsTheScorePictureOverTheFrozenStage) {
    StepUntil(TGameState::Play, 750);
    Step(50);
    for (int life = 0; life < 3; ++life)
        Ship().TakeDamage(100);
    ASSERT_EQ(Game.GameState, TGameState::GameOver);
    Step(40);
    const std::vector<uint32_t> picture = Capture("game-over");
    ASSERT_EQ(picture.size(), 800u * 600u);
    ASSERT_NE(Form().MenuScreen, nullptr);
    EXPECT_EQ(Form().MenuScreen->Y(), 180);
    const int w = Form().MenuScreen->Width(), h = Form().MenuScreen->Height();
    EXPECT_GT(BrightPixels(picture, 120, 180, 120 + w, 180 + h, 300), 500);
    // Neither the ship (light metal over most of its 120 x 100; its lower half is below the picture)
    // nor the red health bar shows.
    const int shipX = static_cast<int>(Ship().X()), shipY = static_cast<int>(Ship().Y());
    ASSERT_GT(shipY + 50, 180 + h);
    EXPECT_LT(BrightPixels(picture, shipX, shipY + 50, shipX + 120, shipY + 100, 300), 50);
    int red = 0;
    for (int y = 565; y < 590; ++y) {
        for (int x = 700; x < 800; ++x) {
            const uint32_t p = picture[static_cast<size_t>(y * 800 + x)];
            red += ((p >> 16) & 0xFF) > 120 && ((p >> 16) & 0xFF) > 2 * ((p >> 8) & 0xFF);
        }
    }
    EXPECT_EQ(red, 0);
    // The name entry, then the question whether to send the score.
    Step(261);
    m_run->App().PostChar('A');
    m_run->App().PostChar('c');
    m_run->App().PostChar('e');
    Step(10);
    Capture("game-over-name-entry");
    TakeGameOverName();
    Step(30);
    Capture("game-over-question");
    ClickGameOverNo();
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    Capture("game-over-back-in-menu");
}

}  // namespace

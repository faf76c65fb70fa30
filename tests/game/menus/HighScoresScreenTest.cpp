#include <gtest/gtest.h>

#include "MenuFixture.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/HighScoreTable.hpp"

namespace {

class HighScoresScreen : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Settle();
        Click(Form().Button3);
        ASSERT_EQ(Game.GameState, TGameState::HighScores);
    }
};

}  // namespace

TEST_F(HighScoresScreen, ButtonsSlideInFromBothSidesOverTheTablesFrame) {
    EXPECT_EQ(CountNamed("scrHiscr"), 1);
    Settle();
    EXPECT_EQ(Form().Button1->X, 138);
    EXPECT_EQ(Form().Button2->X, 90);
    EXPECT_EQ(Form().Button3->X, 585);
    Click(Form().Button3);
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    EXPECT_EQ(CountNamed("scrHiscr"), 0);
}

// The clear question: its picture drops in, its buttons wait for it, Yes clears the table in memory
// only, No and Escape keep it.
class ClearScoresDialog : public HighScoresScreen {
protected:
    void SetUp() override {
        HighScoresScreen::SetUp();
        Game.HighScores[0].Name = "Ace";
        Game.HighScores[0].Score = "5000";
        Settle();
        Click(Form().Button1);
        ASSERT_EQ(Game.GameState, TGameState::ClearScoresDialog);
    }
};

TEST_F(ClearScoresDialog, ThePictureDropsInAndOnlyThenTheButtonsShow) {
    // The click that opened the question ran one frame of it already.
    ASSERT_NE(Form().MenuScreen, nullptr);
    EXPECT_EQ(Form().MenuScreen->Name(), "clearhiscr");
    EXPECT_EQ(Form().Button1->X, 458);
    EXPECT_EQ(Form().Button1->Y, 444);
    EXPECT_EQ(Form().Button2->X, 528);
    EXPECT_EQ(Form().Button2->Y, 445);
    // Clicking where "yes" will be does nothing while the picture drops.
    ClickAt(480, 460);
    EXPECT_EQ(Game.GameState, TGameState::ClearScoresDialog);
    EXPECT_EQ(Game.HighScores[0].Name, "Ace");
    while (Game.StateTicks < 22)
        Step();
    EXPECT_EQ(Form().MenuScreen->Y(), 150);
    EXPECT_FALSE(Form().Button1->Visible);
    Step();
    EXPECT_EQ(Form().MenuScreen->Y(), 140);
    EXPECT_TRUE(Form().Button1->Visible);
    EXPECT_TRUE(Form().Button2->Visible);
}

TEST_F(ClearScoresDialog, YesResetsTheTableNoAndEscapeKeepIt) {
    Settle();
    Click(Form().Button2);  // no
    EXPECT_EQ(Game.GameState, TGameState::HighScores);
    EXPECT_EQ(Game.HighScores[0].Name, "Ace");

    Settle();
    Click(Form().Button1);
    Press(VK::Escape);
    EXPECT_EQ(Game.GameState, TGameState::HighScores);
    EXPECT_EQ(Game.HighScores[0].Name, "Ace");

    Settle();
    Click(Form().Button1);
    Settle();
    Click(Form().Button1);  // yes
    EXPECT_EQ(Game.GameState, TGameState::HighScores);
    EXPECT_EQ(Game.HighScores, TGameGlobals::DefaultHighScores());
    // The file learns of it only at the next save.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "Config.cfg"));
}

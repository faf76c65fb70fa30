/*
 * Tests the help screen reached through the main menu's Button4: its three buttons, the four pages
 * turned by Next (Button2) and Previous (Button3), and the prize sprites shown on page 3. The
 * fixture settles the menu, clicks into Help and settles again, so each test starts on page 1 with
 * the buttons at rest. PagePicture names the menu screen's current image, and tests compare it and
 * live sprite counts after each click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "game/player/TMenuScreen.hpp"

namespace {

class HelpScreen : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Settle();
        Click(Form().Button4);
        ASSERT_EQ(Game.GameState, TGameState::Help);
        Settle();
    }
    std::string PagePicture() {
        // Each step is null-checked, so PagePicture gives an empty string when there is no
        // MenuScreen or it has no image.
        const TImageListItem* image = Form().MenuScreen ? Form().MenuScreen->Image() : nullptr;
        return image ? image->Name() : std::string();
    }
    void Next() { Click(Form().Button2); }
    void Previous() { Click(Form().Button3); }
};

}  // namespace

TEST_F(HelpScreen, ButtonsRiseIntoPlaceAndThePageShowsItsPicture) {
    for (TVeltoButton* button : {Form().Button1, Form().Button2, Form().Button3}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Y, 515);
    }
    EXPECT_EQ(Form().Button1->X, 585);
    EXPECT_EQ(Form().Button2->X, 350);
    EXPECT_EQ(Form().Button3->X, 80);
    EXPECT_EQ(Form().HelpPage, 1);
    EXPECT_EQ(PagePicture(), "scr_help");
}

TEST_F(HelpScreen, PagesTurnBothWaysAndStopAtTheEnds) {
    // Page reached after each click.
    struct TCase {
        bool Forward;
        int Page;
        const char* Picture;
        // The prizes shown beside their descriptions: on page 3 only, however it is reached.
        int Prizes;
    };
    // The sequence runs past both ends. Step 1 presses Previous on page 1 and stays there; step 5
    // presses Next on page 4 and stays on 4. Seven live "priz" sprites must exist on page 3 only,
    // whether it is reached going forward or back.
    const TCase cases[] = {
        {false, 1, "scr_help", 0},  // "previous" on the first page only sounds
        {true, 2, "scr_help2", 0},  {true, 3, "scr_help3", 7},  {true, 4, "scr_help4", 0},
        {true, 4, "scr_help4", 0},  // "next" on the last page only sounds
        {false, 3, "scr_help3", 7}, {false, 2, "scr_help2", 0}, {false, 1, "scr_help", 0},
    };
    int step = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(++step);
        c.Forward ? Next() : Previous();
        EXPECT_EQ(Form().HelpPage, c.Page);
        EXPECT_EQ(PagePicture(), c.Picture);
        EXPECT_EQ(CountNamed("priz"), c.Prizes);
        EXPECT_EQ(Game.GameState, TGameState::Help);
    }
}

TEST_F(HelpScreen, ThePrizePageShowsEachPrizeBesideItsDescription) {
    Next();
    Next();
    ASSERT_EQ(Form().HelpPage, 3);
    // Where each prize type stands (its top-left corner), and its picture.
    struct TPlace {
        int X, Y;
        std::string Picture;
    };
    std::vector<TPlace> shown;
    for (const TSprite* sprite : Form().VeltoSprite1->SpriteList()) {
        // Only live "priz" sprites with an image are kept, the same kind CountNamed counts, plus
        // the image check.
        if (sprite->Name() == "priz" && !sprite->Dead() && sprite->Image())
            shown.push_back(
                {static_cast<int>(sprite->X()), static_cast<int>(sprite->Y()), sprite->Image()->Name()});
    }
    const std::vector<TPlace> expected = {
        {125, 198, "priz1"}, {125, 263, "priz2"}, {125, 330, "priz3"}, {410, 190, "priz4"},
        {410, 263, "priz5"}, {410, 330, "priz6"}, {240, 416, "priz7"},
    };
    ASSERT_EQ(shown.size(), expected.size());
    for (const TPlace& place : expected) {
        SCOPED_TRACE(place.Picture);
        int found = 0;
        for (const TPlace& s : shown)
            found += s.X == place.X && s.Y == place.Y && s.Picture == place.Picture;
        EXPECT_EQ(found, 1);
    }
}

TEST_F(HelpScreen, LeavingOnThePrizePageTakesThePrizesAlong) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "back");
        Next();
        Next();
        ASSERT_EQ(Form().HelpPage, 3);
        if (byEscape)
            Press(VK::Escape);
        else
            Click(Form().Button1);
        EXPECT_EQ(Game.GameState, TGameState::MainMenu);
        EXPECT_EQ(CountNamed("priz"), 0);
        EXPECT_EQ(CountNamed("scr_Help"), 0);
        // Re-entering Help through Button4 and settling puts the Escape round on page 1, the same
        // start as the first round.
        Settle();
        Click(Form().Button4);
        Settle();
    }
}

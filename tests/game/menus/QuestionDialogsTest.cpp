/*
 * Checks the two yes/no questions of the shell: the exit question, opened from the main menu by
 * Button6, and the leave question, which Escape or a loss of focus opens over a running stage.
 * ExitDialog uses the menu fixture unchanged. LeaveGameDialog sets m_stage, steps 30 frames of
 * play and presses Escape, so each of its tests starts with the question open. Scene records the
 * name, place and frame of each stage sprite outside the question, so two Scene strings compared
 * show whether play moved. One test instead runs the whole program with a two-click script to
 * check its exit status.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "MenuFixture.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/player/TPlayer.hpp"

namespace {

using ExitDialog = MenuFixture;

// A running game with the in-game question open over it.
class LeaveGameDialog : public MenuFixture {
protected:
    // Set in the constructor so the value is in place before MenuFixture::SetUp runs.
    LeaveGameDialog() { m_stage = 1; }
    void SetUp() override {
        MenuFixture::SetUp();
        Step(30);
        Press(VK::Escape);
        ASSERT_EQ(Game.GameState, TGameState::LeaveDialog);
    }
    // Where every sprite of the stage stands.
    std::string Scene() {
        std::ostringstream out;
        for (const TSprite* sprite : Form().VeltoSprite1->SpriteList()) {
            // The cursor, the lights and the question's panel belong to the dialog; leaving them
            // out means only play's own sprites are compared.
            if (sprite->Name() != "cursor" && sprite->Name() != "light" && sprite->Name() != "menuexitgame")
                out << sprite->Name() << ' ' << sprite->X() << ' ' << sprite->Y() << ' ' << sprite->Frame()
                    << '\n';
        }
        return out.str();
    }
    // Steps until StateTicks reaches 23, the point at which the tests treat the question's buttons
    // as arrived.
    void WaitForButtons() {
        while (Game.StateTicks < 23)
            Step();
    }
};

}  // namespace

// On the exit question the lights take the dialog layout, with light 0 at x 597 and half scale.
// Either way out puts them back at 730 and full scale, removes every "exitthegame" sprite and
// leaves the program running.
TEST_F(ExitDialog, EscapeAndNoGoBackToTheMenuWithTheLightsInTheirMenuPlaces) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "no");
        Settle();
        Click(Form().Button6);
        ASSERT_EQ(Game.GameState, TGameState::ExitDialog);
        EXPECT_EQ(Form().Lights[0]->X(), 597);
        EXPECT_EQ(Form().Lights[0]->ScaleX, 0.5f);
        if (byEscape) {
            Press(VK::Escape);
        } else {
            Settle();
            // On the exit question Button2 is no. It is clicked only after Settle.
            Click(Form().Button2);
        }
        EXPECT_EQ(Game.GameState, TGameState::MainMenu);
        EXPECT_EQ(Form().Lights[0]->X(), 730);
        EXPECT_EQ(Form().Lights[0]->ScaleX, 1.0f);
        EXPECT_EQ(CountNamed("exitthegame"), 0);
        EXPECT_FALSE(App().Terminated());
    }
}

TEST_F(ExitDialog, YesEndsTheProgramCleanlyWithTheSettingsSaved) {
    Settle();
    // A setting is changed before the question, so the saved settings differ from the defaults.
    Game.MusicOn = false;
    Click(Form().Button6);
    Settle();
    Click(Form().Button1);
    EXPECT_TRUE(App().Terminated());
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "Config.cfg"));
}

// Render is off because no picture is checked. The run must stop by itself with status 0, less
// than 10 frames after the yes click at frame 760, long before the 5000-frame limit.
TEST(ExitDialogRun, TheDriversRunEndsWithStatusZeroWhenYesIsClicked) {
    TestGameFolder folder;
    THeadlessOptions options;
    options.Render = false;
    options.Frames = 5000;
    // Past the logo, the exit button once it is in place, then yes once it shows.
    std::istringstream script("700 click 600 509\n760 click 490 460\n");
    std::string error;
    ASSERT_TRUE(options.Script.Parse(script, error)) << error;
    THeadlessRun run(std::move(options));
    std::ostringstream out;
    EXPECT_EQ(run.Run(out), 0);
    EXPECT_LT(run.Frame(), 770);
    EXPECT_TRUE(run.App().Terminated());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Config.cfg"));
}

// Each pass checks the question's layout and that 50 further steps leave the scene unchanged.
// Answering must then resume play with the same player and series rather than starting anew.
// Escape at the end reopens the question for the next pass.
TEST_F(LeaveGameDialog, TheQuestionFreezesPlayAndNoOrEscapeResumesItWithoutEnteringPlayAnew) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "no");
        const std::string frozen = Scene();
        TPlayer* ship = Game.Player;
        TEnemySeries* series = Form().Series;
        EXPECT_EQ(Form().MenuScreen->Name(), "menuexitgame");
        // "No" is first, and in front of "yes".
        ASSERT_NE(Form().GUIList, nullptr);
        // Here Button1 is no, while on the exit question Button1 is yes; being last in the list
        // puts it in front.
        EXPECT_EQ(Form().GUIList->Components().back().get(), Form().Button1);
        EXPECT_EQ(Form().Button1->X, 528);
        EXPECT_EQ(Form().Button2->X, 458);
        for (TLight* light : Form().Lights)
            ASSERT_NE(light, nullptr);
        EXPECT_EQ(Form().Lights[2]->X(), 322);
        WaitForButtons();
        Step(50);
        EXPECT_EQ(Scene(), frozen);
        if (byEscape)
            Press(VK::Escape);
        else
            Click(Form().Button1);
        EXPECT_EQ(Game.GameState, TGameState::Play);
        EXPECT_EQ(Game.Player, ship);
        EXPECT_EQ(Form().Series, series);
        EXPECT_EQ(Form().GUIList, nullptr);
        EXPECT_EQ(CountNamed("menuexitgame"), 0);
        EXPECT_EQ(CountNamed("light"), 0);
        EXPECT_EQ(CountNamed("cursor"), 0);
        // Ten steps of resumed play are enough to change the scene.
        Step(10);
        EXPECT_NE(Scene(), frozen);
        Press(VK::Escape);
        ASSERT_EQ(Game.GameState, TGameState::LeaveDialog);
    }
}

// Switching to another window: play pauses behind the leave question, menus go on as they are.
class FocusLoss : public MenuFixture {};

// Taking the focus away on the main menu changes nothing. During play it opens the leave question
// with its panel, and giving the focus back leaves the question open.
TEST_F(FocusLoss, PausesPlayTheWayEscapeDoesAndLeavesMenusAlone) {
    Settle();
    App().PostActivate(false);
    Step(5);
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);

    Form().NewGame();
    // NewGame passes through earlier states, so the test steps until Play is reached before taking
    // the focus away.
    while (Game.GameState != TGameState::Play)
        Step();
    Step(30);
    App().PostActivate(false);
    Step();
    EXPECT_EQ(Game.GameState, TGameState::LeaveDialog);
    ASSERT_NE(Form().MenuScreen, nullptr);
    EXPECT_EQ(Form().MenuScreen->Name(), "menuexitgame");
    // Coming back changes nothing: the question waits for its answer.
    App().PostActivate(true);
    Step(5);
    EXPECT_EQ(Game.GameState, TGameState::LeaveDialog);
}

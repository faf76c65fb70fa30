/*
 * Checks the main menu's background as the real program builds it. SetUp starts a headless run
 * with default options, steps it to frame 500, past the logo, and asserts that the main menu is
 * up. The tests inspect the sprites made on leaving the logo: six turning title layers, five
 * lights, a planet, the credits line, the title and the cursor. They replay the random draws in
 * the game's order, move the lights between the menu and dialog layouts, and compare captured
 * pictures to see the space turn and the credits drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/Core/Random.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/TestGameFolder.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuPlanet.hpp"
#include "game/player/TRunningString.hpp"
#include "game/player/TTitleSpace.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

class MenuBackground : public ::testing::Test {
protected:
    void SetUp() override {
        m_run.Start();
        while (m_run.Frame() < 500)
            m_run.StepFrame();
        ASSERT_EQ(Game.GameState, TGameState::MainMenu);
    }
    TForm1& Form() { return m_run.Form(); }
    std::vector<TSprite*> Named(const std::string& name) {
        std::vector<TSprite*> found;
        for (TSprite* s : Form().VeltoSprite1->SpriteList()) {
            if (s->Name() == name)
                found.push_back(s);
        }
        return found;
    }

    // Members are built in declaration order and destroyed in reverse, so the test folder exists
    // before the run and outlives it.
    TestGameFolder m_folder;
    THeadlessRun m_run{{}};
};

TEST_F(MenuBackground, LeavingTheLogoBuildsTheTurningSpaceLightsPlanetAndCredits) {
    const auto titles = Named("titlespace");
    ASSERT_EQ(titles.size(), 6u);
    int kind0 = 0, kind1 = 0;
    for (TSprite* s : titles) {
        auto* layer = dynamic_cast<TTitleSpace*>(s);
        ASSERT_NE(layer, nullptr);
        (layer->Kind == 0 ? kind0 : kind1)++;
        // Each layer stands at x -209 at one of three heights 599 pixels apart (0, -599, -1198),
        // with three layers of each kind.
        EXPECT_EQ(layer->X(), -209);
        EXPECT_TRUE(layer->Y() == 0 || layer->Y() == -599 || layer->Y() == -1198);
    }
    EXPECT_EQ(kind0, 3);
    EXPECT_EQ(kind1, 3);
    // The menu places of lights 0 to 4, in the order of Form().Lights.
    const float places[5][2] = {{730, 40}, {748, 40}, {295, -5}, {740, 111}, {-11, 52}};
    for (int i = 0; i < 5; ++i) {
        TLight* light = Form().Lights[static_cast<size_t>(i)];
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->X(), places[i][0]);
        EXPECT_EQ(light->Y(), places[i][1]);
    }
    EXPECT_EQ(Named("planet").size(), 1u);
    ASSERT_NE(Form().RunningString, nullptr);
    EXPECT_EQ(Named("title").size(), 1u);
    EXPECT_EQ(Named("cursor").size(), 1u);
}

TEST_F(MenuBackground, DrawsItsDiceInTheGamesOrder) {
    // The logo draws nothing; leaving it rolls the five lights' waits, then the planet's place, then
    // the planet's frame, fall and drift. The menu's first MoveAll follows.
    RandomSeed(1);
    // Reseeding with 1 and drawing in the game's order reproduces what the form drew on leaving
    // the logo: one wait per light first.
    std::vector<int> waits;
    for (int i = 0; i < 5; ++i)
        waits.push_back(Random(600));
    const int x = Random(700);
    // The draw is negated, so the planet starts on or above the top edge.
    const int y = -Random(500);
    const int frame = Random(8);
    // Random(4) + 1 over 10 gives a fall of 0.1 to 0.4; Random(11) - 5 over 10 gives a drift of
    // -0.5 to 0.5.
    const double fall = (Random(4) + 1) / 10.0;
    const double drift = (Random(11) - 5) / 10.0;
    // The menu's entry has moved every light once.
    for (int i = 0; i < 5; ++i) {
        const TLight* light = Form().Lights[static_cast<size_t>(i)];
        const int wait = waits[static_cast<size_t>(i)];
        // After one move Counter is 1. A light whose wait was 1 has reached it and shows; any
        // other keeps its drawn wait.
        EXPECT_EQ(light->Counter, 1);
        EXPECT_EQ(light->Glowing, wait == 1);
        EXPECT_EQ(light->Visible, wait == 1);
        if (wait != 1) {
            EXPECT_EQ(light->WaitFrames, wait);
        }
    }
    auto* planet = dynamic_cast<TMenuPlanet*>(Named("planet").front());
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->Frame(), frame);
    EXPECT_DOUBLE_EQ(planet->FallSpeed, fall);
    EXPECT_DOUBLE_EQ(planet->DriftX, drift);
    // Moved once, by the menu's entry.
    EXPECT_NEAR(planet->Y(), y + 2 * fall, 1e-3);
    EXPECT_NEAR(planet->X(), x + drift, 1e-3);
}

TEST_F(MenuBackground, LightsMoveBetweenTheMenuAndTheDialogLayout) {
    // The dialog layout moves each light and shrinks it; the menu layout restores its place and a
    // scale of 1.
    Form().ArrangeLights(TLightLayout::Dialog);
    const float dialog[5][4] = {{597, 167, 0.5f, 0.5f},
                                {608, 167, 0.5f, 0.5f},
                                {322, 140, 0.623f, 0.54f},
                                {605, 199, 0.62f, 0.5f},
                                {134, 173, 0.6f, 0.6f}};
    for (int i = 0; i < 5; ++i) {
        const TLight* light = Form().Lights[static_cast<size_t>(i)];
        EXPECT_EQ(light->X(), dialog[i][0]);
        EXPECT_EQ(light->Y(), dialog[i][1]);
        EXPECT_FLOAT_EQ(light->ScaleX, dialog[i][2]);
        EXPECT_FLOAT_EQ(light->ScaleY, dialog[i][3]);
    }
    Form().ArrangeLights(TLightLayout::Menu);
    EXPECT_EQ(Form().Lights[2]->X(), 295);
    EXPECT_EQ(Form().Lights[2]->Y(), -5);
    EXPECT_EQ(Form().Lights[2]->ScaleX, 1);
    EXPECT_EQ(Form().Lights[4]->ScaleY, 1);
}

// The window of the menu frame, where the turning space shows.
long WindowDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // Counts pixels in x 460 to 739 and y 60 to 479 whose RGB differs, ignoring the top byte. The
    // test wants more than 10000 of these 117600 pixels to change over 30 frames.
    long differing = 0;
    for (int y = 60; y < 480; ++y) {
        for (int x = 460; x < 740; ++x) {
            const size_t i = static_cast<size_t>(y * 800 + x);
            differing += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
        }
    }
    return differing;
}

TEST_F(MenuBackground, TheSpaceTurnsAndTheCreditsRunAcrossTheTop) {
    const std::vector<uint32_t> first = m_run.Picture();
    while (m_run.Frame() < 530)
        m_run.StepFrame();
    const std::vector<uint32_t> later = m_run.Picture();
    ASSERT_EQ(first.size(), later.size());
    EXPECT_GT(WindowDifference(first, later), 10000);
    // Skip the 41 spaces the line enters with: the credits stand at the front.
    TRunningString& line = *Form().RunningString;
    line.Text = std::string(TRunningString::Credits) + std::string(41, ' ');
    // Window is kept as the first 41 characters of Text, the same relation the credits tests check
    // after every step.
    line.Window = line.Text.substr(0, 41);
    m_run.StepFrame();
    const std::vector<uint32_t> picture = m_run.Picture();
    int bright = 0;
    // Counts near-white pixels, with every channel above 200, in the strip from y 18 to 41 and
    // from x 330 to the right edge.
    for (int y = 18; y < 42; ++y) {
        for (int x = 330; x < 800; ++x) {
            const uint32_t p = picture[static_cast<size_t>(y * 800 + x)];
            bright += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
        }
    }
    EXPECT_GT(bright, 300) << "white pixels in the credits strip";
}

}  // namespace

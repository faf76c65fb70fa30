#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "THeadlessRun.hpp"
#include "engine/Core/Random.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/TestGameFolder.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TLight.hpp"
#include "game/player/TMenuPlanet.hpp"
#include "game/player/TRunningString.hpp"
#include "game/player/TTitleSpace.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"

namespace {

// A started game (logo screen, menu pictures loaded) whose sprite engine the tests fill by hand.
class MenuScenery : public ::testing::Test {
protected:
    void SetUp() override { m_run.Start(); }
    TVeltoSprite& Engine() { return *m_run.Form().VeltoSprite1; }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (TSprite* s : Engine().SpriteList())
            n += s->Name() == name && !s->Dead();
        return n;
    }

    TestGameFolder m_folder;
    THeadlessRun m_run{{}};
};

TEST_F(MenuScenery, ALightWhoseFirstWaitIsZeroNeverLights) {
    auto* light = new TLight(Engine(), 730, 40, 1);
    light->WaitFrames = 0;
    for (int i = 0; i < 5000; ++i) {
        light->Move(0);
        ASSERT_FALSE(light->Visible) << "move " << i + 1;
    }
}

TEST_F(MenuScenery, ALightShowsFor5To39FramesThenWaitsAgain) {
    for (int wait : {1, 7, 599}) {
        RandomSeed(static_cast<uint64_t>(wait));
        auto* light = new TLight(Engine(), 730, 40, 2);
        EXPECT_FALSE(light->Visible);
        light->WaitFrames = wait;
        for (int i = 1; i < wait; ++i) {
            light->Move(0);
            ASSERT_FALSE(light->Visible) << "wait " << wait << " move " << i;
        }
        int shown = 0;
        while (true) {
            light->Move(0);
            if (!light->Visible)
                break;
            ++shown;
            ASSERT_LE(shown, 39);
        }
        EXPECT_GE(shown, 5) << "wait " << wait;
        EXPECT_FALSE(light->Glowing);
        EXPECT_EQ(light->Counter, 0);
        EXPECT_GE(light->WaitFrames, 1);
        EXPECT_LE(light->WaitFrames, 500);
        // The next wait runs from the count of 0: dark for WaitFrames - 1 moves, lit on the next.
        const int next = light->WaitFrames;
        for (int i = 1; i < next; ++i)
            light->Move(0);
        EXPECT_FALSE(light->Visible);
        light->Move(0);
        EXPECT_TRUE(light->Visible);
    }
}

TEST_F(MenuScenery, LightsTakeTheirPictureAndStayAboveTheMenus) {
    for (int kind = 1; kind <= 5; ++kind) {
        auto* light = new TLight(Engine(), 0, 0, kind);
        ASSERT_NE(light->Image(), nullptr) << kind;
        EXPECT_EQ(light->Name(), "light");
        EXPECT_EQ(light->Z(), 700);
        EXPECT_GE(light->WaitFrames, 0);
        EXPECT_LT(light->WaitFrames, 600);
    }
}

TEST_F(MenuScenery, TitleLayersTurnAtTwoSpeedsAndStayInPlace) {
    auto* back = new TTitleSpace(Engine(), -209, -599, 0);
    auto* front = new TTitleSpace(Engine(), -209, -599, 1);
    EXPECT_EQ(back->Z(), 0);
    EXPECT_EQ(front->Z(), 10);
    EXPECT_EQ(back->Width(), 1218);
    EXPECT_EQ(back->Height(), 599);
    for (int i = 0; i < 100; ++i)
        Engine().MoveAll(1);
    EXPECT_NEAR(back->Angle, 12.0, 1e-3);
    EXPECT_NEAR(front->Angle, 24.0, 1e-3);
    EXPECT_EQ(back->X(), -209);
    EXPECT_EQ(front->Y(), -599);
}

TEST_F(MenuScenery, AMenuPlanetPassingTheBottomIsReplacedAboveTheScreenInTheSamePass) {
    // Sprites on both sides of the planet in Z order, so the pass goes on past the freed one.
    new TTitleSpace(Engine(), -209, 0, 0);
    new TLight(Engine(), 730, 40, 1);
    auto* planet = new TMenuPlanet(Engine(), 300, 599.5);
    planet->FallSpeed = 0.4;
    planet->DriftX = -0.5;
    const int count = Engine().Count();
    Engine().MoveAll(1);
    // 599.5 + 0.8 = 600.3 is below the screen: the planet is gone, a new one is there.
    EXPECT_EQ(Engine().Count(), count);
    EXPECT_TRUE(Engine().DeadList().empty());
    ASSERT_EQ(CountNamed("planet"), 1);
    TMenuPlanet* next = nullptr;
    for (TSprite* s : Engine().SpriteList()) {
        if (s->Name() == "planet")
            next = dynamic_cast<TMenuPlanet*>(s);
    }
    ASSERT_NE(next, nullptr);
    EXPECT_GE(next->X(), 0);
    EXPECT_LT(next->X(), 700);
    EXPECT_LE(next->Y(), 600.3 - 600 + 0.01);
    EXPECT_GT(next->Y(), 600.3 - 600 - 500);
    EXPECT_EQ(next->Z(), 15);
    // Many more passes keep exactly one planet in the engine.
    for (int i = 0; i < 20000; ++i)
        Engine().MoveAll(1);
    EXPECT_EQ(CountNamed("planet"), 1);
    EXPECT_EQ(Engine().Count(), count);
}

TEST_F(MenuScenery, MenuPlanetRollsStayInTheirRanges) {
    std::set<double> falls, drifts;
    std::set<int> frames;
    for (int i = 0; i < 400; ++i) {
        auto* planet = new TMenuPlanet(Engine(), 0, 0);
        falls.insert(planet->FallSpeed);
        drifts.insert(planet->DriftX);
        frames.insert(planet->Frame());
        EXPECT_EQ(planet->Alpha(), 255);
        EXPECT_EQ(planet->Red(), 150);
    }
    EXPECT_EQ(falls.size(), 4u);
    EXPECT_DOUBLE_EQ(*falls.begin(), 0.1);
    EXPECT_DOUBLE_EQ(*falls.rbegin(), 0.4);
    EXPECT_EQ(drifts.size(), 11u);
    EXPECT_DOUBLE_EQ(*drifts.begin(), -0.5);
    EXPECT_DOUBLE_EQ(*drifts.rbegin(), 0.5);
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(MenuScenery, TheCursorSitsWithItsTopLeftOnThePointerAndShowsEachFrameFor10Moves) {
    m_run.App().PostMouseMove(123, 456);
    m_run.App().Step();
    auto* cursor = new TCursor(Engine());
    EXPECT_EQ(cursor->X(), 123);
    EXPECT_EQ(cursor->Y(), 456);
    EXPECT_EQ(cursor->Z(), 500);
    EXPECT_TRUE(cursor->Collidable);
    std::vector<int> frames;
    for (int i = 0; i < 60; ++i) {
        cursor->Move(0);
        frames.push_back(cursor->Frame());
    }
    // The first move steps to frame 1 at once; then every tenth, 4 wrapping to 0.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(frames[static_cast<size_t>(i)], (i / 10 + 1) % 5) << i;
    m_run.App().PostMouseMove(799, 0);
    m_run.App().Step();
    cursor->Move(0);
    EXPECT_EQ(cursor->X(), 799);
    EXPECT_EQ(cursor->Y(), 0);
}

class Credits : public MenuScenery {
protected:
    void SetUp() override {
        MenuScenery::SetUp();
        m_run.Form().VeltoFont2->SetFont("DS Crystal", 18, 0);
    }
};

TEST_F(Credits, NameTheGameAndItsTeamAndEnterFromTheRight) {
    const std::string credits = TRunningString::Credits;
    EXPECT_NE(credits.find("Zarnix"), std::string::npos);
    EXPECT_NE(credits.find("the Zarnix team"), std::string::npos);
    EXPECT_EQ(credits.back(), ' ');
    auto* line = new TRunningString(Engine());
    EXPECT_EQ(line->Text, std::string(41, ' ') + credits);
    EXPECT_EQ(line->Window, std::string(41, ' '));
    EXPECT_GT(line->WidthW, 0);
    EXPECT_GT(line->CharWidth, 0);
}

TEST_F(Credits, LoopForeverAndComeBackToTheStartAfterOneStepPerCharacter) {
    auto* line = new TRunningString(Engine());
    const std::string start = line->Text;
    std::string shown;
    int steps = 0;
    int frames = 0;
    while (steps < static_cast<int>(start.size()) * 2) {
        const std::string before = line->Text;
        line->Move(0);
        ++frames;
        if (line->Text != before) {
            ++steps;
            shown += line->LastChar;
            ASSERT_EQ(line->Window, line->Text.substr(0, 41));
            if (steps == static_cast<int>(start.size())) {
                EXPECT_EQ(line->Text, start);
            }
        }
    }
    EXPECT_EQ(line->Text, start);
    EXPECT_EQ(shown, start + start);
    EXPECT_GT(frames, steps);
}

TEST_F(Credits, EachCharacterStaysInFrontInProportionToItsWidth) {
    auto* line = new TRunningString(Engine());
    const TVeltoFont& font = *m_run.Form().VeltoFont2;
    // "W" holds 9 frames; narrower characters fewer; a character of no width at least 1.
    line->CharWidth = line->WidthW;
    EXPECT_EQ(line->Hold(), 9);
    line->CharWidth = 0;
    EXPECT_EQ(line->Hold(), 1);
    // Run to the first character of the credits and time how long each stays in front.
    while (line->Text.front() == ' ')
        line->Move(0);
    for (int i = 0; i < 30; ++i) {
        const char front = line->Text.front();
        const int width = font.TextWidth(std::string(1, front));
        const int expected = std::max(1, static_cast<int>(std::nearbyint(width * 9.0 / line->WidthW)));
        const std::string before = line->Text;
        int held = 0;
        while (line->Text == before && held < 100) {
            line->Move(0);
            ++held;
        }
        // Counted from the step that brought the character to the front to the step that takes it
        // away.
        EXPECT_EQ(held, expected) << "'" << front << "' of width " << width;
    }
}

TEST_F(Credits, EveryWindowOfTheLineFitsBetweenItsStartAndTheScreenEdge) {
    const TVeltoFont& font = *m_run.Form().VeltoFont2;
    // The 41 leading spaces are wider than the room (12 px each): the line enters from beyond the
    // right edge by design. Every window of the credits themselves must fit.
    const std::string ring = TRunningString::Credits;
    int widest = 0;
    std::string widestWindow;
    for (size_t i = 0; i < ring.size(); ++i) {
        std::string window = (ring + ring).substr(i, 41);
        // Trailing spaces draw nothing; leading ones push the text to the right.
        window.erase(window.find_last_not_of(' ') + 1);
        if (font.TextWidth(window) > widest) {
            widest = font.TextWidth(window);
            widestWindow = window;
        }
    }
    EXPECT_GT(widest, 0);
    EXPECT_LE(330 + widest, 800) << "widest window \"" << widestWindow << "\": " << widest << " px";
}

}  // namespace

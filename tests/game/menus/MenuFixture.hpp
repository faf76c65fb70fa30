#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/VeltoGUI/TVeltoGUIComponent.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/TestGameFolder.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"

// The real game in a private game folder, on the main menu without waiting for the logo (or in a
// game when asked), running
// its frames without drawing. The mouse and the keys go through the application's event queue like
// the window's, one frame's events at a time.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        THeadlessOptions options;
        options.Seed = 3;
        options.Render = m_render;
        options.PlayStage = m_stage;
        m_run = std::make_unique<THeadlessRun>(std::move(options));
        m_run->Start();
        if (m_stage == 0) {
            Form().LeaveState(TGameState::Logo);
            Form().EnterState(TGameState::MainMenu);
        }
    }
    void TearDown() override { m_run.reset(); }

    TForm1& Form() { return m_run->Form(); }
    THeadlessApplication& App() { return m_run->App(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_run->StepFrame();
    }
    // The left button down in one frame and up in the next, at a screen pixel.
    void ClickAt(int x, int y) {
        App().PostMouseButton(TMouseButton::Left, true, x, y);
        Step();
        App().PostMouseButton(TMouseButton::Left, false, x, y);
        Step();
    }
    void Click(const TVeltoGUIComponent* control) {
        ASSERT_NE(control, nullptr);
        ClickAt(control->X + control->Width / 2, control->Y + control->Height / 2);
    }
    // A key released (down in one frame, up in the next).
    void Press(int vk) {
        App().PostKeyDown(vk);
        Step();
        App().PostKeyUp(vk);
        Step();
    }
    // Lets a screen's buttons finish sliding in.
    void Settle() { Step(250); }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (const TSprite* sprite : Form().VeltoSprite1->SpriteList())
            n += sprite->Name() == name && !sprite->Dead();
        return n;
    }

    bool m_render = false;
    // Set in a derived fixture's constructor: a stage to start a game at instead of the main menu.
    int m_stage = 0;
    TestGameFolder m_folder;
    std::unique_ptr<THeadlessRun> m_run;
};

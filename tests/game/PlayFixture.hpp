#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "THeadlessRun.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/TestGameFolder.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// The real game in a private game folder (the build's generated pictures and sounds), started as a new game
// at stage 1 (its intro already run) with a fixed seed, without drawing unless asked. Frames are stepped by
// hand; keys go through the application's event queue like the window's.
class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::make_unique<TestGameFolder>();
        THeadlessOptions options;
        options.Seed = 7;
        options.Script = m_script;
        options.PlayStage = m_stage;
        options.Render = m_render;
        m_run = std::make_unique<THeadlessRun>(std::move(options));
        m_run->Start();
    }
    void TearDown() override {
        m_run.reset();
        m_folder.reset();
    }

    TPlayer& Ship() { return *Game.Player; }
    TVeltoSprite& Engine() { return *m_run->Form().VeltoSprite1; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_run->StepFrame();
    }

    // Every live sprite of class T, in Z order.
    template <class T>
    std::vector<T*> SpritesOf() {
        std::vector<T*> found;
        for (TSprite* sprite : Engine().SpriteList()) {
            if (auto* typed = dynamic_cast<T*>(sprite); typed && !sprite->Dead())
                found.push_back(typed);
        }
        return found;
    }

    // Set before SetUp runs (in a derived fixture's constructor): a script for the run, and whether
    // frames are drawn (logic tests run faster without).
    TInputScript m_script;
    bool m_render = false;
    // The stage the game starts at; 0 leaves it at the logo.
    int m_stage = 1;
    std::unique_ptr<THeadlessRun> m_run;

private:
    std::unique_ptr<TestGameFolder> m_folder;
};

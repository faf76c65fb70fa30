/*
 * Builds a TVeltoScreen on a form whose host points at a stepped clock, a headless application and
 * a graphics interface, which a test may swap before calling MakeScreen.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/THeadlessGraphics.hpp"

// A form with a headless application and graphics; Graphics may be swapped before MakeScreen.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() : App(Clock) {}

    TVeltoScreen& MakeScreen() {
        THost host;
        host.App = &App;
        host.Clock = &Clock;
        host.Graphics = Graphics;
        Form.SetHost(host);
        Screen = std::make_unique<TVeltoScreen>(&Form);
        return *Screen;
    }

    // Clock is declared before App, so it is constructed first and App(Clock) gets a live clock.
    // Screen is declared last, so it is destroyed before the form and the application.
    TSteppedClock Clock;
    THeadlessApplication App;
    THeadlessGraphics Headless;
    IGraphics* Graphics = &Headless;
    TComponent Form{nullptr};
    std::unique_ptr<TVeltoScreen> Screen;
};

#pragma once

#include <memory>

#include "engine/Core/Host.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/VeltoInput/TVeltoInput.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/THeadlessInput.hpp"
#include "platform/headless/TSteppedClock.hpp"

// A headless form with hand-set input devices and the input component on it, set as the game's form
// sets it (keyboard and mouse enabled, the joystick not), its devices made.
struct TInputTestRig {
    TSteppedClock Clock;
    THeadlessApplication App{Clock};
    THeadlessInput Devices;
    TComponent Form{nullptr};
    std::unique_ptr<TVeltoInput> Input;

    TInputTestRig() {
        THost host;
        host.App = &App;
        host.Clock = &Clock;
        host.Input = &Devices;
        Form.SetHost(host);
        Input = std::make_unique<TVeltoInput>(&Form);
        Input->Mouse().SetEnabled(true);
        Input->InitDevices();
    }
    ~TInputTestRig() { Input.reset(); }

    // Delivers posted window messages and due timers after moving the clock on.
    void Step(double seconds = 0.010) {
        Clock.AdvanceSeconds(seconds);
        App.Step();
    }
};

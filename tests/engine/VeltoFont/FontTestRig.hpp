#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Host.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "platform/fonts/TFreeTypeFontSystem.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/THeadlessGraphics.hpp"

// A headless main form with a screen on the software device and the real installed fonts, for the
// text components' tests. Components under test are made with Form as their owner after the rig and
// destroyed before it.
struct TFontTestRig {
    TSteppedClock Clock;
    THeadlessApplication App{Clock};
    THeadlessGraphics Graphics;
    TFreeTypeFontSystem Fonts{ZARNIX_FONTS_CONF};
    TComponent Form{nullptr};
    std::unique_ptr<TVeltoScreen> Screen;

    // graphics replaces the headless graphics when given; it must outlive the rig.
    explicit TFontTestRig(IGraphics* graphics = nullptr) {
        THost host;
        host.App = &App;
        host.Clock = &Clock;
        host.Graphics = graphics ? graphics : &Graphics;
        host.Fonts = &Fonts;
        Form.SetHost(host);
        Screen = std::make_unique<TVeltoScreen>(&Form);
    }

    // One frame cleared to clearColor (0xAARRGGBB); returns the back buffer as drawn by draw.
    std::vector<uint32_t> Frame(const std::function<void()>& draw, uint32_t clearColor = 0) {
        Screen->Clear(static_cast<uint8_t>(clearColor >> 16), static_cast<uint8_t>(clearColor >> 8),
                      static_cast<uint8_t>(clearColor), static_cast<uint8_t>(clearColor >> 24));
        Screen->BeginScene();
        draw();
        std::vector<uint32_t> pixels;
        (void)Screen->Device()->ReadBackBuffer(pixels);
        Screen->EndScene();
        return pixels;
    }

    static uint32_t Red(uint32_t argb) { return (argb >> 16) & 0xFFu; }
    static uint32_t Green(uint32_t argb) { return (argb >> 8) & 0xFFu; }
    static uint32_t Blue(uint32_t argb) { return argb & 0xFFu; }
};

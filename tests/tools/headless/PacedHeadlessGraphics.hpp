#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "THeadlessRun.hpp"
#include "engine/Core/Platform/Clock.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/common/TPacedRenderDevice.hpp"
#include "platform/software/THeadlessGraphics.hpp"

// The headless driver's software device paced as a window on a 60 Hz display is, on the run's own
// stepped clock: every second of the game's 120 frames a second is drawn, the others leave the last
// picture. onFrame, when given, hears whether each judged frame was shown.
class TPacedHeadlessGraphics : public THeadlessGraphics {
public:
    explicit TPacedHeadlessGraphics(THeadlessRun& run, std::function<void(bool shown)> onFrame = {})
        : m_run(run), m_onFrame(std::move(onFrame)) {}

    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override {
        std::unique_ptr<IRenderDevice> device = THeadlessGraphics::CreateDevice(type, window, params);
        if (!device)
            return device;
        TFramePacing pacing;
        pacing.Now = [this] {
            const IClock& clock = *m_run.Form().Host().Clock;
            return static_cast<double>(clock.Ticks()) / static_cast<double>(clock.Frequency());
        };
        pacing.RefreshRate = [] { return 60.0; };
        pacing.OnFrame = m_onFrame;
        return std::make_unique<TPacedRenderDevice>(std::move(device), std::move(pacing));
    }

private:
    THeadlessRun& m_run;
    std::function<void(bool shown)> m_onFrame;
};

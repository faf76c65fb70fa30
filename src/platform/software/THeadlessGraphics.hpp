#pragma once

#include "engine/Core/Platform/RenderDevice.hpp"

// Graphics without a display: software and reference devices render offscreen, there is no
// hardware device (so a screen that asks for one falls back to software). Counts beeps, which a
// headless run cannot sound, so that tests can see them.
class THeadlessGraphics : public IGraphics {
public:
    // window is ignored: nothing is shown.
    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override;
    void Beep() override { ++m_beeps; }

    int BeepCount() const { return m_beeps; }

private:
    int m_beeps = 0;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/common/TForwardingRenderDevice.hpp"

// What the pacing of a window's frames reads from the world. Every function may be empty: no clock
// shows every frame, no refresh rate counts as 60 Hz, no visibility query counts as shown.
struct TFramePacing {
    // Seconds on a steady clock.
    std::function<double()> Now;
    // The refresh rate of the display the window is on, in Hz; 0 or less when the display does not
    // say (a virtual display), which counts as 60.
    std::function<double()> RefreshRate;
    // False while the window is minimised or hidden: then nothing is drawn at all.
    std::function<bool()> Visible;
    // The shortest frame the engine's frame timer makes (its 120 frames a second).
    double StepSeconds = 1.0 / 120.0;
    // Every frame is drawn and presented, whatever the display and the window, as without pacing.
    bool EveryFrame = false;
    // Called once per frame when its fate is known.
    std::function<void(bool shown)> OnFrame;
};

// A window's render device that draws only the frames its display can show. The frame timer makes up
// to 120 frames a second and each one both steps the rules and draws; a 60 Hz display shows half of
// them, and drawing the other half burns processor time for nothing. So each frame is judged once, at
// its first Clear, BeginScene or draw after the last Present: it is shown when a refresh period of
// the display has passed since the last shown one, on a schedule kept in whole periods so that 120
// frames a second on a 60 Hz display show exactly every second one. A frame not shown clears, draws
// and presents nothing, so the back buffer keeps the last shown frame; state, textures and scenes
// still reach the device, so the next shown frame starts from the state the game set.
//
// A present that waits for the display's refresh would also hold up the frame timer, and with it the
// rules. Such a wait marks a refresh, so once a present has waited the refreshes' times are known, and
// a frame is shown only when the next refresh comes within a step: its wait then ends before the next
// frame is due, and the rules keep their 120 steps a second.
class TPacedRenderDevice : public TForwardingRenderDevice {
public:
    TPacedRenderDevice(std::unique_ptr<IRenderDevice> inner, TFramePacing pacing);

    void Clear(uint32_t argb) override;
    bool BeginScene() override;
    void DrawTriangleFan(const TVertex* vertices, int count) override;
    void Present() override;

    // A present that took at least this long waited for the display.
    static constexpr double kWaitingPresent = 0.002;
    // How far past the next step a shown frame's wait for the display may reach: the rules lose at
    // most this much time per shown frame.
    static constexpr double kWaitSlack = 0.0005;

private:
    // Judges the frame if this is its first call.
    void StartFrame();
    bool ShowNow(double now);

    TFramePacing m_pacing;
    bool m_frameStarted = false;
    bool m_shown = true;
    // When the next frame may be shown at the earliest; none before the first shown frame.
    std::optional<double> m_due;
    // When the last present that waited for the display ended: a refresh.
    std::optional<double> m_refreshSeen;
};

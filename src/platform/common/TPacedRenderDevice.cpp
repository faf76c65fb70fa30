#include "platform/common/TPacedRenderDevice.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Displays that do not say their rate are nearly always 60 Hz ones.
constexpr double kAssumedRefreshRate = 60.0;
}  // namespace

TPacedRenderDevice::TPacedRenderDevice(std::unique_ptr<IRenderDevice> inner, TFramePacing pacing)
    : TForwardingRenderDevice(std::move(inner)), m_pacing(std::move(pacing)) {}

void TPacedRenderDevice::StartFrame() {
    if (m_frameStarted)
        return;
    m_frameStarted = true;
    if (m_pacing.EveryFrame || !m_pacing.Now) {
        m_shown = true;
    } else if (m_pacing.Visible && !m_pacing.Visible()) {
        m_shown = false;
    } else {
        m_shown = ShowNow(m_pacing.Now());
    }
    if (m_pacing.OnFrame)
        m_pacing.OnFrame(m_shown);
}

bool TPacedRenderDevice::ShowNow(double now) {
    const double rate = m_pacing.RefreshRate ? m_pacing.RefreshRate() : 0.0;
    const double period = 1.0 / (rate > 0 ? rate : kAssumedRefreshRate);
    const double step = m_pacing.StepSeconds;
    // The frame timer's frames come a little early or late; a quarter of a step keeps a frame that
    // is due anyway from waiting for the next one.
    const double tolerance = step / 4;
    if (m_due) {
        if (now < *m_due - tolerance)
            return false;
        if (m_refreshSeen) {
            const double untilRefresh = period - std::fmod(now - *m_refreshSeen, period);
            if (untilRefresh > step + kWaitSlack)
                return false;
        }
        // Whole periods on from the last due time keep the shown frames on the display's rhythm
        // instead of the timer's, so that a frame a little late does not push the next one a step on.
        // After a whole period without a shown frame (a hidden window, a stall) the rhythm is lost:
        // it starts afresh, without a burst of frames to catch up.
        if (now - *m_due < period) {
            m_due = std::max(*m_due + period, now + period / 2);
            return true;
        }
    }
    m_due = now + period;
    return true;
}

void TPacedRenderDevice::Clear(uint32_t argb) {
    StartFrame();
    if (m_shown)
        Inner().Clear(argb);
}

bool TPacedRenderDevice::BeginScene() {
    StartFrame();
    return Inner().BeginScene();
}

void TPacedRenderDevice::DrawTriangleFan(const TVertex* vertices, int count) {
    StartFrame();
    if (m_shown)
        Inner().DrawTriangleFan(vertices, count);
}

void TPacedRenderDevice::Present() {
    StartFrame();
    m_frameStarted = false;
    if (!m_shown)
        return;
    if (m_pacing.EveryFrame || !m_pacing.Now) {
        Inner().Present();
        return;
    }
    const double before = m_pacing.Now();
    Inner().Present();
    const double after = m_pacing.Now();
    if (after - before >= kWaitingPresent)
        m_refreshSeen = after;
}

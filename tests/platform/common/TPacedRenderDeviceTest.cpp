#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "platform/common/TPacedRenderDevice.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/TSoftwareDevice.hpp"

// The window's pacing on a stepped clock: which frames reach the display, and that the frame timer
// still steps the rules 120 times a second when a shown frame's present waits for the display.
namespace {

constexpr int64_t F = TSteppedClock::DefaultFrequency;
constexpr int64_t kStepTicks = F / 120;

// A device that counts what reaches it. Its present may wait for the display: it then moves the
// clock on to the display's next refresh, as a present that waits for the vertical blank does.
class TCountingDevice : public IRenderDevice {
public:
    TDeviceState TestCooperativeLevel() override { return TDeviceState::Ok; }
    bool Reset(const TPresentParams&) override { return true; }
    int BackBufferWidth() const override { return 800; }
    int BackBufferHeight() const override { return 600; }
    int MaxTextureWidth() const override { return 4096; }
    std::shared_ptr<ITexture> CreateTexture(int, int, TTextureFormat, const void*, int) override {
        ++Textures;
        return nullptr;
    }
    void SetTexture(const ITexture*) override { ++StateChanges; }
    void SetSourceBlend(TBlendFactor factor) override {
        ++StateChanges;
        m_source = factor;
    }
    void SetDestBlend(TBlendFactor factor) override {
        ++StateChanges;
        m_dest = factor;
    }
    TBlendFactor SourceBlend() const override { return m_source; }
    TBlendFactor DestBlend() const override { return m_dest; }
    void SetFiltering(bool) override { ++StateChanges; }
    void Clear(uint32_t) override { ++Clears; }
    bool BeginScene() override {
        ++Scenes;
        return true;
    }
    void EndScene() override {}
    void DrawTriangleFan(const TVertex*, int) override { ++Draws; }
    void Present() override {
        ++Presents;
        if (!WaitsFor)
            return;
        const int64_t now = WaitsFor->Ticks();
        const int64_t sinceFirst = now - RefreshPhase;
        const int64_t next = RefreshPhase + (sinceFirst / RefreshTicks + 1) * RefreshTicks;
        WaitsFor->Advance(next - now);
    }
    bool ReadBackBuffer(std::vector<uint32_t>&) override { return false; }

    int Textures = 0, StateChanges = 0, Clears = 0, Scenes = 0, Draws = 0, Presents = 0;
    // Set: the present waits for the next refresh, at RefreshPhase + k * RefreshTicks.
    TSteppedClock* WaitsFor = nullptr;
    int64_t RefreshTicks = F / 60;
    int64_t RefreshPhase = 0;

private:
    TBlendFactor m_source = TBlendFactor::One;
    TBlendFactor m_dest = TBlendFactor::Zero;
};

double Seconds(const TSteppedClock& clock) {
    return static_cast<double>(clock.Ticks()) / static_cast<double>(clock.Frequency());
}

TFramePacing PacingOn(const TSteppedClock& clock, double refreshRate, const bool* visible = nullptr) {
    TFramePacing pacing;
    pacing.Now = [&clock] { return Seconds(clock); };
    pacing.RefreshRate = [refreshRate] { return refreshRate; };
    if (visible)
        pacing.Visible = [visible] { return *visible; };
    return pacing;
}

// One frame as the game's frame handlers make it.
void Frame(IRenderDevice& device) {
    device.Clear(0xFF000000u);
    EXPECT_TRUE(device.BeginScene());
    device.SetTexture(nullptr);
    TVertex quad[4];
    device.DrawTriangleFan(quad, 4);
    device.EndScene();
    device.Present();
}

struct TRateCase {
    const char* Name;
    double RefreshRate;
    bool EveryFrame;
    // Frames shown of one second's 120 frames.
    int Shown;
};

void PrintTo(const TRateCase& c, std::ostream* out) {
    *out << c.Name;
}

class PacedRates : public ::testing::TestWithParam<TRateCase> {};

}  // namespace

TEST_P(PacedRates, OneSecondOfFramesShowsWhatTheDisplayCan) {
    const TRateCase& c = GetParam();
    TSteppedClock clock;
    auto counting = std::make_unique<TCountingDevice>();
    TCountingDevice& inner = *counting;
    TFramePacing pacing = PacingOn(clock, c.RefreshRate);
    pacing.EveryFrame = c.EveryFrame;
    int judged = 0, shownSeen = 0;
    pacing.OnFrame = [&](bool shown) {
        ++judged;
        shownSeen += shown;
    };
    TPacedRenderDevice device(std::move(counting), std::move(pacing));
    for (int frame = 0; frame < 120; ++frame) {
        const int presents = inner.Presents;
        Frame(device);
        EXPECT_LE(inner.Presents - presents, 1) << "frame " << frame;
        clock.Advance(kStepTicks);
    }
    EXPECT_EQ(inner.Presents, c.Shown);
    EXPECT_EQ(inner.Clears, c.Shown);
    EXPECT_EQ(inner.Draws, c.Shown);
    EXPECT_EQ(judged, 120);
    EXPECT_EQ(shownSeen, c.Shown);
    // The device's state follows every frame, shown or not.
    EXPECT_EQ(inner.Scenes, 120);
    EXPECT_EQ(inner.StateChanges, 120);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, PacedRates,
    ::testing::Values(TRateCase{"At60Hz", 60, false, 60}, TRateCase{"UnknownRateCountsAs60Hz", 0, false, 60},
                      TRateCase{"At30Hz", 30, false, 30}, TRateCase{"At50Hz", 50, false, 50},
                      TRateCase{"At75Hz", 75, false, 75}, TRateCase{"At100Hz", 100, false, 100},
                      TRateCase{"At120Hz", 120, false, 120},
                      TRateCase{"At144HzEveryFrameOnce", 144, false, 120},
                      TRateCase{"At240HzEveryFrameOnce", 240, false, 120},
                      TRateCase{"EveryFrameWhenAsked", 60, true, 120}),
    [](const auto& test) { return std::string(test.param.Name); });

// The timer's frames come a little early or late; at 60 Hz it is still exactly every second one.
TEST(PacedRenderDevice, At60HzEverySecondFrameIsShownDespiteLateAndEarlyFrames) {
    TSteppedClock clock;
    auto counting = std::make_unique<TCountingDevice>();
    TCountingDevice& inner = *counting;
    TPacedRenderDevice device(std::move(counting), PacingOn(clock, 60));
    const int64_t jitter[] = {0, F / 1000, -F / 1000, F / 2000, -F / 1500, F / 700};
    std::string shown;
    int64_t on = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const int64_t at = frame * kStepTicks + jitter[frame % 6];
        clock.Advance(at - on);
        on = at;
        const int presents = inner.Presents;
        Frame(device);
        shown += inner.Presents > presents ? 'x' : '.';
    }
    std::string expected;
    for (int frame = 0; frame < 240; ++frame)
        expected += frame % 2 == 0 ? 'x' : '.';
    EXPECT_EQ(shown, expected);
}

TEST(PacedRenderDevice, AMinimisedWindowDrawsNothingAndDrawsAgainAtOnceWhenRestored) {
    TSteppedClock clock;
    auto counting = std::make_unique<TCountingDevice>();
    TCountingDevice& inner = *counting;
    bool visible = true;
    TPacedRenderDevice device(std::move(counting), PacingOn(clock, 60, &visible));
    Frame(device);
    clock.Advance(kStepTicks);
    ASSERT_EQ(inner.Presents, 1);

    visible = false;
    for (int frame = 0; frame < 240; ++frame) {
        Frame(device);
        clock.Advance(kStepTicks);
    }
    EXPECT_EQ(inner.Clears, 1);
    EXPECT_EQ(inner.Draws, 1);
    EXPECT_EQ(inner.Presents, 1);
    EXPECT_EQ(inner.StateChanges, 241);

    visible = true;
    Frame(device);
    clock.Advance(kStepTicks);
    EXPECT_EQ(inner.Presents, 2) << "the first frame after the restore is shown";
    for (int frame = 0; frame < 119; ++frame) {
        Frame(device);
        clock.Advance(kStepTicks);
    }
    EXPECT_EQ(inner.Presents, 61);
}

// A frame not shown leaves the picture of the last shown one in the back buffer, so that anything
// that reads it (a screenshot) sees what the player saw.
TEST(PacedRenderDevice, AFrameNotShownLeavesTheLastShownPictureInTheBackBuffer) {
    TSteppedClock clock;
    TPacedRenderDevice device(std::make_unique<TSoftwareDevice>(TPresentParams{}), PacingOn(clock, 60));
    const auto frameOf = [&](uint32_t colour) {
        device.Clear(colour);
        ASSERT_TRUE(device.BeginScene());
        TVertex quad[4] = {};
        const float corners[4][2] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
        for (int i = 0; i < 4; ++i) {
            quad[i].x = corners[i][0];
            quad[i].y = corners[i][1];
            quad[i].Diffuse = colour ^ 0x00FFFFFFu;
        }
        device.DrawTriangleFan(quad, 4);
        device.EndScene();
    };
    std::vector<uint32_t> pixels;
    frameOf(0xFFFF0000u);
    device.Present();
    clock.Advance(kStepTicks);

    frameOf(0xFF0000FFu);
    ASSERT_TRUE(device.ReadBackBuffer(pixels));
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_EQ(pixels[20 * 800 + 20], 0xFF00FFFFu);
    device.Present();
    ASSERT_TRUE(device.ReadBackBuffer(pixels));
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    clock.Advance(kStepTicks);

    frameOf(0xFF0000FFu);
    device.Present();
    ASSERT_TRUE(device.ReadBackBuffer(pixels));
    EXPECT_EQ(pixels[0], 0xFF0000FFu);
    EXPECT_EQ(pixels[20 * 800 + 20], 0xFFFFFF00u);
}

// The game sets blending and textures when it needs them, in shown frames or not; a shown frame must
// look as it would had every frame been drawn.
TEST(PacedRenderDevice, AShownFrameLooksAsWithoutPacingWhateverTheFramesBeforeItSet) {
    TSteppedClock clock;
    TSoftwareDevice plain{TPresentParams{}};
    TPacedRenderDevice paced(std::make_unique<TSoftwareDevice>(TPresentParams{}), PacingOn(clock, 60));
    const uint32_t texels[4] = {0x80FF0000u, 0xFF00FF00u, 0x400000FFu, 0xFFFFFFFFu};
    const auto plainTexture = plain.CreateTexture(2, 2, TTextureFormat::A8R8G8B8, texels, 8);
    const auto pacedTexture = paced.CreateTexture(2, 2, TTextureFormat::A8R8G8B8, texels, 8);
    const TBlendFactor sources[] = {TBlendFactor::One, TBlendFactor::SrcAlpha, TBlendFactor::DestColor};
    const TBlendFactor dests[] = {TBlendFactor::Zero, TBlendFactor::InvSrcAlpha, TBlendFactor::One};
    std::vector<uint32_t> plainPixels, pacedPixels;
    int compared = 0;
    for (int frame = 0; frame < 12; ++frame) {
        for (IRenderDevice* device :
             {static_cast<IRenderDevice*>(&plain), static_cast<IRenderDevice*>(&paced)}) {
            // State set only in the odd frames, which a 60 Hz display does not show.
            if (frame % 2 == 1) {
                device->SetTexture(frame % 4 == 1 ? (device == &plain ? plainTexture : pacedTexture).get()
                                                  : nullptr);
                device->SetSourceBlend(sources[frame % 3]);
                device->SetDestBlend(dests[frame % 3]);
                device->SetFiltering(frame % 4 == 1);
            }
            device->Clear(0xFF202020u);
            ASSERT_TRUE(device->BeginScene());
            TVertex quad[4] = {};
            const float corners[4][4] = {{5, 5, 0, 0}, {95, 5, 1, 0}, {95, 95, 1, 1}, {5, 95, 0, 1}};
            for (int i = 0; i < 4; ++i) {
                quad[i].x = corners[i][0] + static_cast<float>(frame);
                quad[i].y = corners[i][1];
                quad[i].u = corners[i][2];
                quad[i].v = corners[i][3];
                quad[i].Diffuse = 0xC0FFFFFFu - static_cast<uint32_t>(frame) * 0x00101010u;
            }
            device->DrawTriangleFan(quad, 4);
            device->EndScene();
            device->Present();
        }
        if (frame % 2 == 0) {
            ASSERT_TRUE(plain.ReadBackBuffer(plainPixels));
            ASSERT_TRUE(paced.ReadBackBuffer(pacedPixels));
            EXPECT_EQ(plainPixels, pacedPixels) << "frame " << frame;
            ++compared;
        }
        clock.Advance(kStepTicks);
    }
    EXPECT_EQ(compared, 6);
}

namespace {

struct TWaitingCase {
    const char* Name;
    int RefreshRate;
    // Where the display's refreshes fall against the timer's first frame, in periods: 0 puts a
    // refresh on it, so that its present waits a whole period.
    double Phase;
};

void PrintTo(const TWaitingCase& c, std::ostream* out) {
    *out << c.Name;
}

class WaitingPresent : public ::testing::TestWithParam<TWaitingCase> {};

}  // namespace

// With a present that waits for the display, the engine's real frame timer on a stepped clock: the
// loop runs the timer's idle call and, when it asks to wait, moves the clock on by that wait.
// Presents move the clock to the next refresh. The rules step once per frame.
TEST_P(WaitingPresent, TheRulesStillStep120TimesASecond) {
    const TWaitingCase& c = GetParam();
    TSteppedClock clock;
    THeadlessApplication app(clock);
    TComponent form{nullptr};
    THost host;
    host.App = &app;
    host.Clock = &clock;
    form.SetHost(host);

    auto counting = std::make_unique<TCountingDevice>();
    TCountingDevice& inner = *counting;
    inner.WaitsFor = &clock;
    inner.RefreshTicks = F / c.RefreshRate;
    // The timer makes its first frame a step after it starts.
    inner.RefreshPhase = kStepTicks + static_cast<int64_t>(c.Phase * static_cast<double>(inner.RefreshTicks));
    TPacedRenderDevice device(std::move(counting), PacingOn(clock, c.RefreshRate));

    // The second second counts: the first may start out of step with the display.
    int steps = 0, presents = 0;
    TVeltoTimer timer(&form);
    timer.SetOnTimer([&](TVeltoTimer&) {
        const bool counted = clock.Ticks() >= F && clock.Ticks() < 2 * F;
        steps += counted;
        const int before = inner.Presents;
        Frame(device);
        presents += counted && inner.Presents > before;
    });
    timer.SetEnabled(true);
    while (clock.Ticks() < 2 * F) {
        app.Step();
        if (const std::optional<double> wait = app.LastWaitHint())
            clock.AdvanceSeconds(*wait);
    }
    EXPECT_EQ(steps, 120);
    EXPECT_EQ(presents, std::min(c.RefreshRate, 120));
}

INSTANTIATE_TEST_SUITE_P(Displays, WaitingPresent,
                         ::testing::Values(TWaitingCase{"At60HzRefreshOnTheFirstFrame", 60, 0.0},
                                           TWaitingCase{"At60HzRefreshAQuarterLater", 60, 0.25},
                                           TWaitingCase{"At60HzRefreshOnTheSecondFrame", 60, 0.5},
                                           TWaitingCase{"At60HzRefreshJustBeforeTheSecondFrame", 60, 0.49},
                                           TWaitingCase{"At60HzRefreshLate", 60, 0.9},
                                           TWaitingCase{"At50HzRefreshOnTheFirstFrame", 50, 0.0},
                                           TWaitingCase{"At50Hz", 50, 0.3}, TWaitingCase{"At75Hz", 75, 0.7},
                                           TWaitingCase{"At100Hz", 100, 0.1},
                                           TWaitingCase{"At150Hz", 150, 0.5}),
                         [](const auto& test) { return std::string(test.param.Name); });

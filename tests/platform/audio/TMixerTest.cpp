#include <gtest/gtest.h>

#include <cmath>

#include "AudioFixtures.hpp"
#include "platform/audio/TMemoryAudioDevice.hpp"

namespace {

// A device at 22050 Hz with one bus, so a 22050 Hz sample maps frame for frame onto the output.
struct MixerFixture : testing::Test {
    TTempDir dir;
    TMemoryAudioDevice device{22050};
    std::unique_ptr<IAudioBus> bus = device.CreateBus(TAudioBusKind::Stereo, 32);

    std::unique_ptr<IAudioSample> Wave(const std::vector<float>& samples) {
        const std::string path = dir.File("s" + std::to_string(++files) + ".wav");
        WriteWav(path, samples);
        return device.LoadWave(path);
    }
    int files = 0;
};

TEST_F(MixerFixture, BusGainFollowsHundredthsOfDecibelsAndClamps) {
    const struct {
        int32_t volume;
        double gain;
    } cases[] = {{0, 1.0},      {-600, 0.501187}, {-2000, 0.1}, {-6000, 0.001},
                 {-10000, 0.0}, {500, 1.0},       {-20000, 0.0}};
    auto sample = Wave(Constant(0.5f, 0.1));
    for (const auto& c : cases) {
        bus->SetVolume(c.volume);
        bus->Play(*sample);
        const std::vector<float> out = device.Render(100);
        EXPECT_NEAR(out[2 * 50], 0.5 * c.gain, 1e-4) << c.volume;
        EXPECT_NEAR(out[2 * 50 + 1], 0.5 * c.gain, 1e-4) << c.volume;
        sample->Stop();
    }
}

// Gain changes reach voices already sounding: the gain belongs to the bus.
TEST_F(MixerFixture, VolumeChangeDucksVoicesAlreadyPlaying) {
    auto sample = Wave(Constant(0.5f, 0.5));
    bus->Play(*sample);
    EXPECT_NEAR(device.Render(100)[2 * 50], 0.5, 1e-4);
    bus->SetVolume(-2000);
    EXPECT_NEAR(device.Render(100)[2 * 50], 0.05, 1e-4);
}

TEST_F(MixerFixture, OverlappingInstancesAddUpAndEndOnTheirOwn) {
    auto sample = Wave(Constant(0.25f, 0.01));  // 220 frames
    bus->Play(*sample);
    device.Render(100);
    bus->Play(*sample);
    const std::vector<float> out = device.Render(400);
    EXPECT_NEAR(out[2 * 50], 0.5, 1e-4);    // both
    EXPECT_NEAR(out[2 * 150], 0.25, 1e-4);  // the first ended at 220
    EXPECT_EQ(out[2 * 350], 0.0f);          // both ended
    EXPECT_FALSE(sample->IsPlaying());
}

TEST_F(MixerFixture, RepeatsPlayTheSampleAgainAndStopEndsEveryInstance) {
    auto sample = Wave(Constant(0.25f, 0.01));
    sample->SetRepeats(2);
    bus->Play(*sample);
    std::vector<float> out = device.Render(800);
    EXPECT_NEAR(out[2 * 600], 0.25, 1e-4);  // third play: 440 .. 660
    EXPECT_EQ(out[2 * 700], 0.0f);

    sample->SetRepeats(IAudioSample::RepeatInfinite);
    bus->Play(*sample);
    bus->Play(*sample);
    out = device.Render(22050);
    EXPECT_NEAR(out[2 * 22000], 0.5, 1e-4);
    sample->Stop();
    EXPECT_FALSE(sample->IsPlaying());
    EXPECT_EQ(device.Render(10)[0], 0.0f);
}

// A bus at 44100 Hz plays its sounds twice as fast; 0 means the native 22050 Hz.
TEST_F(MixerFixture, BusFrequencyScalesThePlaybackRate) {
    auto sample = Wave(Constant(0.25f, 0.02));  // 441 frames
    for (const auto& [hz, endsBefore, stillAt] :
         {std::tuple{44100, 230, 200}, std::tuple{0, 450, 430}, std::tuple{11025, 900, 860}}) {
        bus->SetFrequency(hz);
        bus->Play(*sample);
        const std::vector<float> out = device.Render(1000);
        EXPECT_NEAR(out[2 * stillAt], 0.25, 1e-4) << hz;
        EXPECT_EQ(out[2 * endsBefore], 0.0f) << hz;
    }
}

// A short sound on a fast bus steps past its end by more than its length each frame: every pass
// counts as one play, and the voice never reads past the sample (it did once its repeats ran on).
TEST_F(MixerFixture, StepsLongerThanTheSampleUseUpOneRepeatPerPass) {
    auto sample = Wave({0.25f, 0.25f, 0.25f});  // 3 frames
    bus->SetFrequency(22050 * 7);               // 7 frames per output frame: 2 passes and a bit
    sample->SetRepeats(4);                      // 5 plays: 15 frames
    bus->Play(*sample);
    std::vector<float> out = device.Render(4);  // at sample frames 0, 7 and 14 of the 15
    EXPECT_GT(out[2 * 2], 0.0f);
    EXPECT_EQ(out[2 * 3], 0.0f);
    EXPECT_FALSE(sample->IsPlaying());

    sample->SetRepeats(IAudioSample::RepeatInfinite);
    bus->SetFrequency(0x7FFFFFFF);
    bus->Play(*sample);
    out = device.Render(1000);
    for (float v : out)
        ASSERT_NEAR(v, 0.25f, 1e-6f);
    sample->Stop();
}

TEST_F(MixerFixture, DestroyingABusSilencesItsVoices) {
    auto sample = Wave(Constant(0.25f, 1.0));
    bus->Play(*sample);
    bus.reset();
    EXPECT_FALSE(sample->IsPlaying());
    EXPECT_EQ(device.Render(10)[0], 0.0f);
}

TEST_F(MixerFixture, MonoBusMixesBothSidesTogether) {
    auto monoBus = device.CreateBus(TAudioBusKind::Mono, 16);
    auto sample = Wave(Constant(0.4f, 0.1));
    monoBus->Play(*sample);
    const std::vector<float> out = device.Render(10);
    EXPECT_NEAR(out[2 * 5], 0.4, 1e-4);
    EXPECT_NEAR(out[2 * 5 + 1], 0.4, 1e-4);
}

TEST_F(MixerFixture, PositionalBusPansAndAttenuates) {
    auto bus3D = device.CreateBus(TAudioBusKind::Positional3D, 16);
    auto sample = Wave(Constant(0.4f, 0.1));
    bus3D->SetPosition(4, 0, 0);  // to the right, four units away
    bus3D->Play(*sample);
    const std::vector<float> out = device.Render(10);
    EXPECT_NEAR(out[2 * 5], 0.0, 1e-6);
    EXPECT_NEAR(out[2 * 5 + 1], 0.1, 1e-4);
}

// Each instance keeps the place it was started at, whatever the others on the bus do; the two sides
// always add up to the power of the middle, and a pan past the speakers stops at them.
TEST_F(MixerFixture, EachInstanceKeepsItsOwnPlaceAtConstantPower) {
    const struct {
        float pan;
        double left;
        double right;
    } cases[] = {{0.0f, 1.0, 1.0},
                 {-0.6f, std::sqrt(1.6), std::sqrt(0.4)},
                 {0.6f, std::sqrt(0.4), std::sqrt(1.6)},
                 {1.0f, 0.0, std::sqrt(2.0)},
                 {-3.0f, std::sqrt(2.0), 0.0}};
    auto sample = Wave(Constant(0.25f, 0.1));
    for (const auto& c : cases) {
        bus->Play(*sample, c.pan);
        const std::vector<float> out = device.Render(10);
        EXPECT_NEAR(out[2 * 5], 0.25 * c.left, 1e-4) << c.pan;
        EXPECT_NEAR(out[2 * 5 + 1], 0.25 * c.right, 1e-4) << c.pan;
        sample->Stop();
    }

    // One on the left and one on the right of the same sample, under one bus gain.
    bus->SetVolume(-600);
    bus->Play(*sample, -1.0f);
    bus->Play(*sample, 0.6f);
    const std::vector<float> out = device.Render(10);
    EXPECT_NEAR(out[2 * 5], 0.501187 * 0.25 * (std::sqrt(2.0) + std::sqrt(0.4)), 1e-4);
    EXPECT_NEAR(out[2 * 5 + 1], 0.501187 * 0.25 * std::sqrt(1.6), 1e-4);
}

}  // namespace

#include <gtest/gtest.h>

#include "AudioFixtures.hpp"
#include "platform/audio/TMemoryAudioDevice.hpp"

namespace {

// Both sample widths and a rate other than the output's decode to the same level on both sides.
TEST(TWaveSample, DecodesMonoWavesToStereoAtTheirOwnRate) {
    TTempDir dir;
    TMemoryAudioDevice device{44100};
    auto bus = device.CreateBus(TAudioBusKind::Stereo, 16);
    for (const auto& [bits, rate] : {std::pair{16, 22050}, std::pair{8, 11025}, std::pair{16, 44100}}) {
        const std::string path = dir.File("w" + std::to_string(bits) + "_" + std::to_string(rate) + ".wav");
        WriteWav(path, Constant(0.5f, 0.1, rate), rate, bits);
        auto sample = device.LoadWave(path);
        ASSERT_TRUE(sample) << path;
        bus->SetFrequency(0);
        bus->Play(*sample);
        const std::vector<float> out = device.Render(5000);
        EXPECT_NEAR(out[2 * 2000], 0.5, 0.01) << path;
        EXPECT_NEAR(out[2 * 2000 + 1], 0.5, 0.01) << path;
        EXPECT_EQ(out[2 * 4500], 0.0f) << path;  // 0.1 s = 4410 output frames
    }
}

TEST(TWaveSample, MissingOrBrokenFileGivesNothing) {
    TTempDir dir;
    TMemoryAudioDevice device;
    EXPECT_EQ(device.LoadWave(dir.File("missing.wav")), nullptr);
    WriteFile(dir.File("broken.wav"), {'R', 'I', 'F', 'F', 1, 2, 3});
    EXPECT_EQ(device.LoadWave(dir.File("broken.wav")), nullptr);
}

}  // namespace

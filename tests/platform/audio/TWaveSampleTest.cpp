#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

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

// A wave whose data holds no whole frame is a silent sample (its empty data was once copied from a
// null pointer).
TEST(TWaveSample, WaveWithoutFramesPlaysSilence) {
    TTempDir dir;
    TMemoryAudioDevice device;
    WriteWav(dir.File("empty.wav"), {});
    auto sample = device.LoadWave(dir.File("empty.wav"));
    if (sample) {
        auto bus = device.CreateBus(TAudioBusKind::Stereo, 16);
        bus->Play(*sample);
        EXPECT_FALSE(sample->IsPlaying());
        EXPECT_EQ(Peak(device.Render(100), 0, 100), 0.0);
    }
}

// A length field claiming far more than the file holds used to make the wave reader allocate what it
// claimed (1.4 GB for a 70-byte file). The frames that are there play; the run is capped at 256 MB
// of address space, in a child process (sanitizers need more address space than that, so they skip).
TEST(TWaveSample, ChunkLengthsBeyondTheFileCostNoMoreThanTheFile) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "address-space cap and sanitizers do not mix";
#else
    TTempDir dir;
    WriteWav(dir.File("long.wav"), Constant(0.5f, 0.001));  // 22 frames
    std::vector<uint8_t> file = ReadFile(dir.File("long.wav"));
    for (int i = 0; i < 4; ++i)
        file[40 + i] = static_cast<uint8_t>(0x56410040u >> (8 * i));  // the data chunk's length
    WriteFile(dir.File("long.wav"), file);
    const auto loadCapped = [&] {
        const rlimit cap{256u << 20, 256u << 20};
        setrlimit(RLIMIT_AS, &cap);
        TMemoryAudioDevice device;
        auto sample = device.LoadWave(dir.File("long.wav"));
        std::exit(sample ? 0 : 1);
    };
    EXPECT_EXIT(loadCapped(), testing::ExitedWithCode(0), "");
#endif
}

TEST(TWaveSample, MissingOrBrokenFileGivesNothing) {
    TTempDir dir;
    TMemoryAudioDevice device;
    EXPECT_EQ(device.LoadWave(dir.File("missing.wav")), nullptr);
    WriteFile(dir.File("broken.wav"), {'R', 'I', 'F', 'F', 1, 2, 3});
    EXPECT_EQ(device.LoadWave(dir.File("broken.wav")), nullptr);
}

}  // namespace

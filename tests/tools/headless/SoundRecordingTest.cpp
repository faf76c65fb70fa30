/*
 * Checks TSoundRecording, which mixes an in-memory 44100 Hz audio device once for each game frame
 * at 120 frames a second. It keeps the mix as interleaved 16-bit stereo samples and writes them to
 * a WAV file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AudioFixtures.hpp"
#include "TSoundRecording.hpp"
#include "platform/audio/TMemoryAudioDevice.hpp"

namespace {

struct SoundRecording : testing::Test {
    TTempDir dir;
    TMemoryAudioDevice device{44100};
    TSoundRecording recording{device, 120};
};

// Reads count bytes from position at as a little-endian unsigned value, starting from the last
// byte. For example, the bytes 0x10 0x27 give 0x2710 = 10000.
uint32_t Le(const std::vector<char>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + size_t(i)]);
    return value;
}

}  // namespace

// 44100 / 120 = 367.5 frames of sound per frame of game time: the recording alternates 367 and 368,
// so a second of frames is exactly a second of sound.
TEST_F(SoundRecording, KeepsExactlyTheGameTimeOfTheFramesRun) {
    const struct {
        int frames;
        size_t soundFrames;
    } steps[] = {{1, 367}, {1, 735}, {118, 44100}, {120, 88200}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.frames; ++i)
            recording.MixFrame();
        EXPECT_EQ(recording.Samples().size(), 2 * step.soundFrames);
    }
}

TEST_F(SoundRecording, HoldsTheMixAsSixteenBitStereoInAWaveFile) {
    WriteWav(dir.File("quarter.wav"), Constant(0.25f, 1.0), 44100);
    auto sample = device.LoadWave(dir.File("quarter.wav"));
    auto bus = device.CreateBus(TAudioBusKind::Stereo, 32);
    bus->Play(*sample);
    recording.MixFrame();
    recording.MixFrame();
    ASSERT_EQ(recording.Samples().size(), 2u * 735);
    // The constant 0.25 signal becomes 0.25 × 32768 = 8192. The check covers the first sample and
    // the right channel of frame 734, the last one.
    EXPECT_EQ(recording.Samples()[0], 8192);
    EXPECT_EQ(recording.Samples()[2 * 734 + 1], 8192);

    ASSERT_TRUE(recording.Write(dir.File("out.wav")));
    std::ifstream in(dir.File("out.wav"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A 44-byte header, then 735 frames × 2 channels × 2 bytes.
    ASSERT_EQ(bytes.size(), 44u + 735 * 4);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Le(bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(bytes, 22, 2), 2u);
    EXPECT_EQ(Le(bytes, 24, 4), 44100u);
    EXPECT_EQ(Le(bytes, 34, 2), 16u);
    EXPECT_EQ(Le(bytes, 40, 4), 735u * 4);
    EXPECT_EQ(static_cast<int16_t>(Le(bytes, 44, 2)), 8192);

    EXPECT_FALSE(recording.Write(dir.File("no-such-folder/out.wav")));
}

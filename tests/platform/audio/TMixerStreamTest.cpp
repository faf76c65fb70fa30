#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/audio/TMemoryAudioDevice.hpp"

namespace {

// A 22050 Hz stream of 400 frames played on a 22050 Hz device, so one output frame is one stream
// frame. Marks at frames 0 and 200 count how often they are reached.
struct StreamFixture : testing::Test {
    TMemoryAudioDevice device{22050};
    std::unique_ptr<IAudioStream> stream = device.CreateStream(TStreamFormat{}, 1600);
    int reached[2] = {0, 0};

    void SetUp() override {
        ASSERT_TRUE(stream);
        ASSERT_TRUE(stream->SetNotificationPositions(
            {{0, [this] { ++reached[0]; }}, {800, [this] { ++reached[1]; }}}));
    }
    void Fill(uint32_t offset, uint32_t bytes, int16_t value) {
        TStreamLock lock;
        ASSERT_TRUE(stream->Lock(offset, bytes, lock));
        auto* pcm = reinterpret_cast<int16_t*>(lock.Scratch.data());
        for (size_t i = 0; i < lock.Scratch.size() / 2; ++i)
            pcm[i] = value;
        stream->Unlock(lock);
    }
};

TEST_F(StreamFixture, MarksFireWhenTheCursorReachesThemIncludingTheStartPosition) {
    stream->Play();
    device.Render(100);
    EXPECT_EQ(reached[0], 1);  // the cursor started on it
    EXPECT_EQ(reached[1], 0);
    device.Render(100);
    EXPECT_EQ(reached[1], 1);
    device.Render(200);
    EXPECT_EQ(reached[0], 2);  // wrapped
    device.Render(800);
    EXPECT_EQ(reached[0], 4);
    EXPECT_EQ(reached[1], 3);
}

TEST_F(StreamFixture, StopKeepsTheCursorAndPlayGoesOnFromIt) {
    Fill(0, 800, 16384);     // first half: 0.5
    Fill(800, 800, -16384);  // second half: -0.5
    stream->Play();
    EXPECT_NEAR(device.Render(150)[2 * 100], 0.5, 1e-4);
    stream->Stop();
    EXPECT_EQ(device.Render(500)[0], 0.0f);
    stream->Play();
    const std::vector<float> out = device.Render(100);
    EXPECT_NEAR(out[2 * 10], 0.5, 1e-4);   // frame 160
    EXPECT_NEAR(out[2 * 60], -0.5, 1e-4);  // frame 210
    EXPECT_EQ(reached[0], 1);              // Play in mid-buffer reached no mark
}

TEST_F(StreamFixture, LockWrapsPastTheEndAndKeepsUntouchedBytes) {
    Fill(0, 1600, 1000);
    TStreamLock lock;
    ASSERT_TRUE(stream->Lock(1200, 800, lock));
    EXPECT_EQ(lock.Bytes1, 400u);
    EXPECT_EQ(lock.Bytes2, 400u);
    EXPECT_EQ(reinterpret_cast<int16_t*>(lock.Part2)[0], 1000);  // old contents
    std::memset(lock.Part2, 0, lock.Bytes2);
    stream->Unlock(lock);
    stream->Play();
    const std::vector<float> out = device.Render(200);
    EXPECT_EQ(out[2 * 50], 0.0f);                     // frame 50 was cleared
    EXPECT_NEAR(out[2 * 150], 1000 / 32768.0, 1e-5);  // frame 150 kept

    TStreamLock bad;
    EXPECT_FALSE(stream->Lock(1600, 4, bad));
    EXPECT_FALSE(stream->Lock(0, 1604, bad));
    EXPECT_FALSE(stream->SetNotificationPositions({{1600, [] {}}}));
}

TEST(TMixingAudioDevice, StreamsAreWholeFramesOf16BitStereo) {
    TMemoryAudioDevice device;
    EXPECT_TRUE(device.CreateStream(TStreamFormat{22050, 2, 16}, 176400));
    EXPECT_FALSE(device.CreateStream(TStreamFormat{22050, 1, 16}, 176400));
    EXPECT_FALSE(device.CreateStream(TStreamFormat{22050, 2, 8}, 176400));
    EXPECT_FALSE(device.CreateStream(TStreamFormat{22050, 2, 16}, 1602));
}

// The music comes at 22050 Hz and plays at 44100: between two of its samples the mixer must follow
// the curve, not a straight line, or hats and shakers lose several decibels (a straight line loses
// 3.9 dB at 8 kHz). A loop of 882 frames holds whole cycles of both tones.
TEST(TMixingAudioDevice, StreamsAtHalfTheOutputRateKeepTheirTopOctave) {
    for (const double hz : {1000.0, 8000.0}) {
        TMemoryAudioDevice device{44100};
        std::unique_ptr<IAudioStream> stream = device.CreateStream(TStreamFormat{}, 882 * 4);
        TStreamLock lock;
        ASSERT_TRUE(stream->Lock(0, 882 * 4, lock));
        auto* pcm = reinterpret_cast<int16_t*>(lock.Scratch.data());
        for (int i = 0; i < 882; ++i)
            pcm[2 * i] = pcm[2 * i + 1] =
                static_cast<int16_t>(std::lround(16384 * std::sin(2 * M_PI * hz * i / 22050)));
        stream->Unlock(lock);
        stream->Play();
        // The tone's amplitude in the output, by projection on it over 4410 cycles of the loop's length.
        const std::vector<float> out = device.Render(44100);
        double sine = 0, cosine = 0;
        for (size_t i = 0; i < out.size() / 2; ++i) {
            sine += out[2 * i] * std::sin(2 * M_PI * hz * double(i) / 44100);
            cosine += out[2 * i] * std::cos(2 * M_PI * hz * double(i) / 44100);
        }
        const double amplitude = 2 * std::hypot(sine, cosine) / double(out.size() / 2);
        EXPECT_NEAR(20 * std::log10(amplitude / 0.5), 0.0, 1.0) << hz << " Hz";
    }
}

// Between two frames the mixer looks 16 frames back. By then the refill of the half the cursor has
// just left may have replaced those frames with the next second of music; what was played must still
// be what is heard.
TEST(TMixingAudioDevice, AStreamRewrittenBehindTheCursorSoundsAsPlayed) {
    TMemoryAudioDevice device{44100};
    std::unique_ptr<IAudioStream> stream = device.CreateStream(TStreamFormat{}, 1600);  // 400 frames
    auto fill = [&](uint32_t offset, uint32_t bytes, int16_t value) {
        TStreamLock lock;
        ASSERT_TRUE(stream->Lock(offset, bytes, lock));
        for (size_t i = 0; i < lock.Scratch.size() / 2; ++i)
            reinterpret_cast<int16_t*>(lock.Scratch.data())[i] = value;
        stream->Unlock(lock);
    };
    fill(0, 1600, 16384);
    stream->Play();
    device.Render(804);  // two output frames per stream frame: the cursor is at frame 2 of the next pass
    fill(1600 - 16 * 4, 16 * 4, -16384);
    const std::vector<float> out = device.Render(20);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 0.5, 1e-4) << "sample " << i;
}

}  // namespace

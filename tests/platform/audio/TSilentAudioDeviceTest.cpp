#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioFixtures.hpp"
#include "platform/audio/TSilentAudioDevice.hpp"

namespace {

// Without a sound card the mixer still runs: a 50 ms sound ends on its own, and a stream's marks
// come round, at about the real rate.
TEST(TSilentAudioDevice, ConsumesSoundAtTheRealRate) {
    TTempDir dir;
    WriteWav(dir.File("blip.wav"), Constant(0.5f, 0.05));
    TSilentAudioDevice device;
    auto bus = device.CreateBus(TAudioBusKind::Stereo, 16);
    auto sample = device.LoadWave(dir.File("blip.wav"));
    ASSERT_TRUE(sample);
    bus->Play(*sample);
    EXPECT_TRUE(sample->IsPlaying());

    std::atomic<int> marks{0};
    auto stream = device.CreateStream(TStreamFormat{}, 8820);  // 0.1 s
    ASSERT_TRUE(stream->SetNotificationPositions({{0, [&marks] { ++marks; }}}));
    stream->Play();

    const auto start = std::chrono::steady_clock::now();
    while (sample->IsPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(sample->IsPlaying());
    while (marks < 3 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // At least 0.2 s of sound passed for the third mark, so it cannot come faster than real time.
    EXPECT_GE(marks, 3);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
}

}  // namespace

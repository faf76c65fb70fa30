// The master bus with the game's own sounds: the generated effects and music of the build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AudioFixtures.hpp"
#include "platform/audio/TMemoryAudioDevice.hpp"
#include "platform/audio/TOpenMptPlayer.hpp"
#include "platform/audio/TWaveSample.hpp"

namespace {

constexpr int kRate = 22050;
const std::filesystem::path kSounds = std::filesystem::path(ZARNIX_RUNTIME_DIR) / "Sounds";

double Db(double ratio) {
    return 20 * std::log10(ratio);
}

// Both channels: the loudest sample and the share at or above full scale (what 16-bit output clips).
struct TLevels {
    double Peak = 0;
    double ClippedShare = 0;
};
TLevels Measure(const std::vector<float>& stereo) {
    TLevels levels;
    size_t clipped = 0;
    for (float v : stereo) {
        levels.Peak = std::max(levels.Peak, double(std::fabs(v)));
        clipped += std::fabs(v) >= 1.0f;
    }
    levels.ClippedShare = stereo.empty() ? 0 : double(clipped) / double(stereo.size());
    return levels;
}

double StereoRms(const std::vector<float>& stereo) {
    double sum = 0;
    for (float v : stereo)
        sum += double(v) * v;
    return stereo.empty() ? 0 : std::sqrt(sum / double(stereo.size()));
}

struct MasterBus : testing::Test {
    void SetUp() override {
        if (!std::filesystem::exists(kSounds / "2.xm"))
            GTEST_SKIP() << "no generated sounds in " << kSounds;
    }
    TMemoryAudioDevice device{kRate};
    std::unique_ptr<IAudioBus> path = device.CreateBus(TAudioBusKind::Stereo, 32);
};

// Every effect the game plays, alone on the game's path at full volume, keeps its level: the limiter
// leaves single sounds (almost) alone.
TEST_F(MasterBus, OneEffectAloneKeepsItsLevelWithinOneDecibel) {
    for (const char* name :
         {"explode1.wav", "explosion.wav", "Explosion3.wav", "us_explosion1.wav", "fire.wav", "fly_fire.wav",
          "laser.wav", "laser_s.wav", "BULLET06.wav", "CLICK4.wav", "MUS_36.wav", "intro.wav"}) {
        auto sample = device.LoadWave((kSounds / name).string());
        ASSERT_TRUE(sample) << name;
        const auto& data = static_cast<const TWaveSample&>(*sample).Data();
        path->Play(*sample);
        // The sound's own length at the output's rate (the files have rates of their own).
        const auto frames = static_cast<size_t>(double(data->FrameCount()) * kRate / data->Rate);
        std::vector<float> out = device.Render(static_cast<int>(frames) + kRate / 2);
        EXPECT_EQ(Measure({out.begin() + 2 * static_cast<std::ptrdiff_t>(frames) + 2, out.end()}).Peak, 0)
            << name;
        out.resize(2 * frames);
        const double change = Db(StereoRms(out) / StereoRms(data->Frames));
        EXPECT_GT(change, -1.0) << name;
        EXPECT_LT(change, 0.1) << name;
        EXPECT_LT(Measure(out).Peak, 1.0) << name;
    }
}

// The loudest the game gets: the game music with four explosions at once (a ship, a hit, a station and
// debris) and a second ship 60 ms later, at sixteen places through the song. Nothing may clip.
TEST_F(MasterBus, ExplosionsOverTheGameMusicNeverClip) {
    std::ifstream file(kSounds / "2.xm", std::ios::binary);
    const std::vector<uint8_t> xm((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    TOpenMptPlayer player;
    ASSERT_TRUE(player.Load(xm.data(), xm.size()));
    player.SetWaveFormat(kRate, 2, 16);
    const int seconds = 16;
    auto music = device.CreateStream(TStreamFormat{}, static_cast<uint32_t>(seconds * kRate * 4));
    TStreamLock lock;
    ASSERT_TRUE(music->Lock(0, music->Bytes(), lock));
    player.Render(lock.Part1, lock.Bytes1);
    music->Unlock(lock);
    music->Play();

    std::vector<std::unique_ptr<IAudioSample>> booms;
    for (const char* name : {"explode1.wav", "explosion.wav", "us_explosion1.wav", "Explosion3.wav"})
        booms.push_back(device.LoadWave((kSounds / name).string()));
    for (const auto& boom : booms)
        ASSERT_TRUE(boom);
    std::vector<float> all;
    for (int trial = 0; trial < seconds; ++trial) {
        const std::vector<float> before = device.Render(kRate * 4 / 10);
        all.insert(all.end(), before.begin(), before.end());
        for (const auto& boom : booms)
            path->Play(*boom);
        const std::vector<float> first = device.Render(kRate * 6 / 100);
        all.insert(all.end(), first.begin(), first.end());
        path->Play(*booms[0]);
        const std::vector<float> after = device.Render(kRate - kRate * 46 / 100);
        all.insert(all.end(), after.begin(), after.end());
    }
    const TLevels levels = Measure(all);
    std::printf("worst case: peak %.2f dBFS, clipped samples %.4f%%\n", Db(levels.Peak),
                100 * levels.ClippedShare);
    EXPECT_LE(levels.Peak, double(TMixer::kCeiling) + 1e-6);
    EXPECT_EQ(levels.ClippedShare, 0.0);
    // Not bought with silence: the mix stays loud.
    EXPECT_GT(levels.Peak, 0.5);
}

}  // namespace

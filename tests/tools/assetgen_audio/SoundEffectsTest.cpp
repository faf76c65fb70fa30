#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "AudioAnalysis.hpp"
#include "AudioAssets.hpp"
#include "SoundBuffer.hpp"
#include "SoundEffects.hpp"
#include "WavFile.hpp"

namespace {

// The fields of a canonical 44-byte-header PCM WAV file, read back independently of the writer.
struct ParsedWav {
    bool valid = false;
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

ParsedWav ParseWav(const std::vector<std::uint8_t>& b) {
    ParsedWav w;
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " ||
        std::string(b.begin() + 36, b.begin() + 40) != "data" || Le(b, 4, 4) != b.size() - 8 ||
        Le(b, 40, 4) != b.size() - 44) {
        return w;
    }
    w.format = static_cast<int>(Le(b, 20, 2));
    w.channels = static_cast<int>(Le(b, 22, 2));
    w.rate = static_cast<int>(Le(b, 24, 4));
    w.bits = static_cast<int>(Le(b, 34, 2));
    w.valid = Le(b, 28, 4) == static_cast<std::uint32_t>(w.rate * w.channels * 2) &&
              Le(b, 32, 2) == static_cast<std::uint32_t>(w.channels * 2);
    for (std::size_t at = 44; at + 1 < b.size(); at += 2) {
        w.samples.push_back(static_cast<std::int16_t>(Le(b, at, 2)));
    }
    return w;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SoundEffects, CoverEveryFileTheGamePlays) {
    const std::set<std::string> expected = {"BULLET06.wav",  "fly_fire.wav",   "explode1.wav",
                                            "explosion.wav", "laser.wav",      "MUS_36.wav",
                                            "intro.wav",     "CLICK4.wav",     "fire.wav",
                                            "laser_s.wav",   "Explosion3.wav", "us_explosion1.wav"};
    std::set<std::string> names;
    for (const SoundEffect& effect : SoundEffects()) {
        names.insert(std::string(effect.fileName));
    }
    EXPECT_EQ(names, expected);
}

// Each file: 16-bit PCM at a standard rate, a sensible length, audible, below full scale, and
// starting and ending at rest so it never clicks.
TEST(SoundEffects, AreCleanSixteenBitPcm) {
    for (const SoundEffect& effect : SoundEffects()) {
        SCOPED_TRACE(std::string(effect.fileName));
        const ParsedWav w = ParseWav(EncodeWav(effect.make()));
        ASSERT_TRUE(w.valid);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100);
        const double seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 3.5);
        EXPECT_GT(Rms(w.samples), 1000.0);
        EXPECT_LT(Peak(w.samples), 32000);
        EXPECT_GT(Peak(w.samples), 10000);
        const auto edge = static_cast<std::size_t>(w.channels * 2);
        EXPECT_LT(Peak(std::span(w.samples).first(edge)), 100);
        EXPECT_LT(Peak(std::span(w.samples).last(edge)), 100);
        // The last millisecond is already quiet: the sound fades out rather than being cut.
        const auto lastMs = static_cast<std::size_t>(w.channels * w.rate / 1000);
        EXPECT_LT(Peak(std::span(w.samples).last(lastMs)), Peak(w.samples) / 20);
    }
}

// The click is played 20 dB down by the game, so it is mastered louder than the effects that
// pile up during play.
TEST(SoundEffects, ClickIsMasteredLouderThanGunfire) {
    auto peakOf = [](std::string_view name) {
        for (const SoundEffect& effect : SoundEffects()) {
            if (effect.fileName == name) {
                return Peak(ParseWav(EncodeWav(effect.make())).samples);
            }
        }
        return 0;
    };
    EXPECT_GT(peakOf("BULLET06.wav"), 29000);
    EXPECT_LT(peakOf("fly_fire.wav"), 17000);
}

// The sounds of play carry a small room: echoes that differ between the sides give them width of
// their own, wherever the game places them. The room sits in the middle (neither side louder) and
// stays subtle: the two sides still share most of the sound.
TEST(SoundEffects, SoundsOfPlayHaveWidthButStayInTheMiddle) {
    for (const SoundEffect& effect : SoundEffects()) {
        const std::string name(effect.fileName);
        if (name != "fly_fire.wav" && name != "fire.wav" && name != "laser_s.wav" && name != "laser.wav" &&
            name != "explode1.wav" && name != "explosion.wav" && name != "Explosion3.wav") {
            continue;
        }
        SCOPED_TRACE(name);
        const ParsedWav w = ParseWav(EncodeWav(effect.make()));
        ASSERT_EQ(w.channels, 2);
        double left = 0, right = 0, shared = 0;
        for (std::size_t i = 0; i + 1 < w.samples.size(); i += 2) {
            left += double(w.samples[i]) * w.samples[i];
            right += double(w.samples[i + 1]) * w.samples[i + 1];
            shared += double(w.samples[i]) * w.samples[i + 1];
        }
        EXPECT_NEAR(10 * std::log10(left / right), 0.0, 1.0);
        const double correlation = shared / std::sqrt(left * right);
        EXPECT_GT(correlation, 0.6);
        EXPECT_LT(correlation, 0.95);
    }
}

// A click through the room: the click itself on both sides at full level, each echo on its own side
// only, at its own delay and level.
TEST(SoundBuffer, ReflectionsArriveOnTheirOwnSide) {
    SoundBuffer click(1000, 1, 0.01);
    click.Mix(Signal{1.0f}, 0.0, 0.5);
    const std::array<Reflection, 1> left = {{{0.003, 0.25}}};
    const std::array<Reflection, 2> right = {{{0.005, 0.5}, {0.02, 0.125}}};
    const std::vector<std::int16_t> pcm = click.WithReflections(left, right).ToPcm16();
    ASSERT_EQ(pcm.size(), 2u * 30);          // 10 ms and the last echo's 20
    std::vector<std::pair<int, int>> heard;  // (frame * 2 + side, level in 1/32767)
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        if (pcm[i] != 0) {
            heard.emplace_back(static_cast<int>(i), pcm[i]);
        }
    }
    const std::vector<std::pair<int, int>> expected = {
        {0, 16384}, {1, 16384}, {2 * 3, 4096}, {2 * 5 + 1, 8192}, {2 * 20 + 1, 2048}};
    EXPECT_EQ(heard, expected);
}

// The generator writes every file, and a second run into another folder gives the same bytes.
TEST(AudioAssets, TwoRunsWriteIdenticalFiles) {
    const auto base = std::filesystem::temp_directory_path() / ("zarnix-audio-" + std::to_string(::getpid()));
    std::string error;
    ASSERT_TRUE(WriteAudioAssets(base / "a", error)) << error;
    ASSERT_TRUE(WriteAudioAssets(base / "b", error)) << error;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(base / "a" / "Sounds")) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto a = ReadFile(entry.path());
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, ReadFile(base / "b" / "Sounds" / entry.path().filename()));
        ++files;
    }
    EXPECT_EQ(files, 15);
    std::filesystem::remove_all(base);
}

TEST(AudioAssets, ReportsAFolderItCannotCreate) {
    const auto base =
        std::filesystem::temp_directory_path() / ("zarnix-audio-file-" + std::to_string(::getpid()));
    std::ofstream(base) << "not a folder";
    std::string error;
    EXPECT_FALSE(WriteAudioAssets(base, error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    std::filesystem::remove(base);
}

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "AudioAnalysis.hpp"
#include "AudioAssets.hpp"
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

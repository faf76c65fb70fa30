#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>

#include "MixFigures.hpp"
#include "StereoWave.hpp"

namespace {

constexpr int32_t kRate = 44100;

// Two seconds of stereo from a function of the frame index giving (left, right).
TStereoSound Make(const std::function<std::pair<double, double>(size_t)>& frame, double seconds = 2.0) {
    TStereoSound sound;
    sound.Rate = kRate;
    const auto frames = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < frames; ++i) {
        const auto [l, r] = frame(i);
        sound.Samples.push_back(static_cast<float>(l));
        sound.Samples.push_back(static_cast<float>(r));
    }
    return sound;
}

double Sine(double hz, size_t i, double phase = 0) {
    return std::sin(2 * std::numbers::pi * hz * double(i) / kRate + phase);
}

// Reproducible white noise in -0.5 .. 0.5, one stream per seed.
struct Noise {
    explicit Noise(unsigned seed) : engine(seed) {}
    double operator()() { return std::uniform_real_distribution<double>(-0.5, 0.5)(engine); }
    std::mt19937 engine;
};

}  // namespace

TEST(MixFigures, CorrelationOfSignalsWithKnownRelations) {
    Noise a(1), b(2);
    const struct {
        const char* name;
        TStereoSound sound;
        double expected;
        double tolerance;
    } cases[] = {
        {"mono", Make([](size_t i) {
             return std::pair{0.5 * Sine(440, i), 0.5 * Sine(440, i)};
         }),
         1.0, 1e-9},
        {"panned mono", Make([](size_t i) {
             return std::pair{0.8 * Sine(440, i), 0.2 * Sine(440, i)};
         }),
         1.0, 1e-9},
        {"opposite", Make([](size_t i) {
             return std::pair{0.5 * Sine(440, i), -0.5 * Sine(440, i)};
         }),
         -1.0, 1e-9},
        {"quadrature", Make([](size_t i) {
             return std::pair{Sine(1000, i), Sine(1000, i, 0.5 * std::numbers::pi)};
         }),
         0.0, 1e-3},
        {"unrelated noise", Make([&](size_t) {
             return std::pair{a(), b()};
         }),
         0.0, 0.02},
        // R = x / 2 + y with y carrying three quarters of x's energy: cov = E / 2, both channels E.
        {"half shared", Make([&](size_t) {
             const double x = a(), y = std::sqrt(0.75) * b();
             return std::pair{x, 0.5 * x + y};
         }),
         0.5, 0.02},
        {"silence", Make([](size_t) {
             return std::pair{0.0, 0.0};
         }),
         0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MeasureMix(c.sound).Correlation, c.expected, c.tolerance) << c.name;
}

TEST(MixFigures, ShareOfEnergyAboveFourKilohertz) {
    Noise white(3);
    const struct {
        const char* name;
        TStereoSound sound;
        double expected;
        double tolerance;
    } cases[] = {
        {"1 kHz only", Make([](size_t i) {
             auto v = Sine(1000, i);
             return std::pair{v, v};
         }),
         0.0, 1e-4},
        {"6 kHz only", Make([](size_t i) {
             auto v = 0.3 * Sine(6000, i);
             return std::pair{v, v};
         }),
         1.0, 1e-4},
        {"equal parts", Make([](size_t i) {
             auto v = 0.5 * (Sine(1000, i) + Sine(8000, i));
             return std::pair{v, v};
         }),
         0.5, 1e-3},
        // Power 1 : 0.25 gives a fifth above.
        {"high part 6 dB down", Make([](size_t i) {
             auto v = 0.5 * (Sine(1000, i) + 0.5 * Sine(8000, i));
             return std::pair{v, v};
         }),
         0.2, 1e-3},
        // Only the right channel is bright: both channels' energy counts.
        {"bright right", Make([](size_t i) {
             return std::pair{0.5 * Sine(1000, i), 0.5 * Sine(8000, i)};
         }),
         0.5, 1e-3},
        // White noise spreads evenly up to 22.05 kHz.
        {"white noise", Make([&](size_t) {
             auto v = white();
             return std::pair{v, v};
         }),
         (22050.0 - 4000.0) / 22050.0, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MeasureMix(c.sound).HighShare, c.expected, c.tolerance) << c.name;
}

TEST(MixFigures, LevelsClippingAndSideAgainstMid) {
    // A sine at half scale: peak -6.02 dBFS, RMS 3.01 dB lower.
    const TMixFigures half = MeasureMix(Make([](size_t i) {
        auto v = 0.5 * Sine(440, i);
        return std::pair{v, v};
    }));
    EXPECT_NEAR(half.PeakDbfs, -6.02, 0.01);
    EXPECT_NEAR(half.RmsDbfs, -9.03, 0.01);
    EXPECT_EQ(half.ClippedSamples, 0u);
    EXPECT_EQ(half.SideToMidDb, -std::numeric_limits<double>::infinity());

    // Full scale on the left at frames 10 and 11 (both signs), just under it at 12: two clipped samples.
    const TMixFigures clipped = MeasureMix(Make([](size_t i) {
        const double l = i == 10 ? 1.0 : i == 11 ? -1.0 : i == 12 ? 32766.0 / 32768.0 : 0.1;
        return std::pair{l, 0.1};
    }));
    EXPECT_EQ(clipped.ClippedSamples, 2u);
    EXPECT_EQ(clipped.SamplesAtCeiling, 3u);
    EXPECT_NEAR(clipped.PeakDbfs, 0.0, 1e-6);
    // Every other frame held by the limiter at -1 dBFS on both sides (two seconds: 44100 frames, two
    // samples each): at the ceiling, not clipped; the frames 0.2 dB lower are neither.
    const TMixFigures limited = MeasureMix(Make([](size_t i) {
        const double v = i % 2 ? std::pow(10.0, -1.0 / 20) : std::pow(10.0, -1.2 / 20);
        return std::pair{v, -v};
    }));
    EXPECT_EQ(limited.ClippedSamples, 0u);
    EXPECT_EQ(limited.SamplesAtCeiling, size_t(2 * kRate));

    // One side only: mid and side are equal. L = x, R = x / 2: mid 0.75 x, side 0.25 x.
    EXPECT_NEAR(MeasureMix(Make([](size_t i) {
                    return std::pair{Sine(440, i), 0.0};
                })).SideToMidDb,
                0.0, 1e-6);
    EXPECT_NEAR(MeasureMix(Make([](size_t i) {
                    return std::pair{Sine(440, i), 0.5 * Sine(440, i)};
                })).SideToMidDb,
                20 * std::log10(0.25 / 0.75), 1e-6);
}

// Effects at twice the music's amplitude sit 6.02 dB above it; windows where either is silent do not
// count, so gaps between effects do not pull the figure down.
TEST(MixFigures, MedianLevelDifferenceOverWindowsWhereBothSound) {
    const TStereoSound music = Make(
        [](size_t i) {
            auto v = 0.1 * Sine(220, i);
            return std::pair{v, v};
        },
        5.0);
    const TStereoSound effects = Make(
        [](size_t i) {
            // Seconds 1 and 3 silent; elsewhere twice the music, but 10 times in second 4.
            const size_t second = i / kRate;
            const double gain = second == 1 || second == 3 ? 0.0 : second == 4 ? 1.0 : 0.2;
            auto v = gain * Sine(220, i);
            return std::pair{v, v};
        },
        5.0);
    // Windows left: 6.02, 6.02, 20 dB; the median is the middle one.
    EXPECT_NEAR(MedianLevelDifferenceDb(effects, music, 1.0), 6.02, 0.01);
    // Two windows of two seconds each hold a silent second; neither is silent below -60 dBFS, both count.
    EXPECT_NEAR(MedianLevelDifferenceDb(effects, music, 2.0), 20 * std::log10(0.2 / std::sqrt(2.0) / 0.1),
                0.01);
    const TStereoSound silent = Make([](size_t) { return std::pair{0.0, 0.0}; }, 5.0);
    EXPECT_TRUE(std::isnan(MedianLevelDifferenceDb(silent, music, 1.0)));
}

// The recordings come from the headless driver as 16-bit stereo; mono files are read onto both sides.
TEST(StereoWave, ReadsSixteenBitPcmAndRefusesOtherFormats) {
    const auto file =
        std::filesystem::temp_directory_path() / ("zarnix-mix-" + std::to_string(::getpid()) + ".wav");
    auto write = [&](int channels, int bits, const std::vector<int16_t>& samples) {
        std::ofstream out(file, std::ios::binary);
        auto le = [&](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out.put(char(v >> (8 * i)));
        };
        const uint32_t data = uint32_t(samples.size() * 2);
        out << "RIFF";
        le(36 + 12 + data, 4);
        out << "WAVE"
            << "fmt ";
        le(16, 4);
        le(1, 2);
        le(uint32_t(channels), 2);
        le(22050, 4);
        le(22050u * uint32_t(channels * bits / 8), 4);
        le(uint32_t(channels * bits / 8), 2);
        le(uint32_t(bits), 2);
        // A chunk the reader must step over.
        out << "LIST";
        le(4, 4);
        out << "INFO";
        out << "data";
        le(data, 4);
        for (int16_t s : samples)
            le(uint16_t(s), 2);
    };
    write(2, 16, {16384, -32768, 0, 32767});
    auto stereo = ReadStereoWave(file);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->Rate, 22050);
    EXPECT_EQ(stereo->Samples, (std::vector<float>{0.5f, -1.0f, 0.0f, 32767.0f / 32768.0f}));

    write(1, 16, {16384, -16384});
    auto mono = ReadStereoWave(file);
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->Samples, (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f}));

    write(2, 8, {0, 0});
    EXPECT_FALSE(ReadStereoWave(file));
    std::filesystem::remove(file);
    EXPECT_FALSE(ReadStereoWave(file));
}

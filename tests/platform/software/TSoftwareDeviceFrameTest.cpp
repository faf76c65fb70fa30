#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/software/RandomScene.hpp"
#include "platform/software/SimdSpan.hpp"

namespace {

std::string Hex(uint32_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", word);
    return text;
}

// Where two frames differ first, for the failure message.
::testing::AssertionResult SameFrame(const std::vector<uint32_t>& expected,
                                     const std::vector<uint32_t>& actual) {
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size();
    int differences = 0;
    size_t first = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != actual[i] && differences++ == 0)
            first = i;
    }
    if (differences == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differences << " pixels differ, the first at " << first % 800 << "," << first / 800 << ": "
           << Hex(actual[first]) << " instead of " << Hex(expected[first]);
}

std::vector<uint32_t> Frame(uint32_t seed, TSimdLevel level, int bands) {
    TSoftwareDevice device{TPresentParams{}};
    device.SetSimdLevel(level);
    device.SetBands(bands);
    return TRandomScene(seed).DrawOn(device);
}

}  // namespace

// The loops that shade several pixels per step give the plain loops' frames, pixel for pixel.
TEST(SoftwareDeviceFrame, EveryInstructionSetDrawsThePlainLoopsFrame) {
    const std::vector<TSimdLevel> levels = SimdLevelsHere();
    if (levels.size() == 1)
        GTEST_SKIP() << "this processor has only the plain loops";
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const std::vector<uint32_t> plain = Frame(seed, TSimdLevel::Plain, 1);
        for (auto level = levels.begin() + 1; level != levels.end(); ++level)
            EXPECT_TRUE(SameFrame(plain, Frame(seed, *level, 1)))
                << "seed " << seed << ", " << SimdLevelName(*level);
    }
}

// A frame drawn in bands on several threads is the frame drawn in one band.
TEST(SoftwareDeviceFrame, BandsGiveTheFrameOfOneBand) {
    for (uint32_t seed = 11; seed <= 12; ++seed) {
        const std::vector<uint32_t> whole = Frame(seed, BestSimdLevel(), 1);
        for (int bands : {2, 5, 150})
            EXPECT_TRUE(SameFrame(whole, Frame(seed, BestSimdLevel(), bands)))
                << "seed " << seed << ", " << bands << " bands";
    }
    // Left to itself, the device draws a big frame in bands too.
    EXPECT_TRUE(SameFrame(Frame(21, BestSimdLevel(), 1), Frame(21, BestSimdLevel(), 0)));
}

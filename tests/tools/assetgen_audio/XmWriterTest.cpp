#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AudioAnalysis.hpp"
#include "XmModule.hpp"
#include "XmWriter.hpp"

namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// A one-instrument module: a sine of `cycles` whole cycles over `frames` frames, tuned so that C-4
// plays it at `rate` frames per second (so C-4 sounds at rate * cycles / frames Hz).
XmInstrument SineInstrument(double rate, int frames, int cycles, bool looped) {
    XmInstrument ins;
    ins.name = "Sine";
    for (int i = 0; i < frames; ++i) {
        ins.sample.data.push_back(static_cast<std::int16_t>(
            std::lround(20000.0 * std::sin(2.0 * std::numbers::pi * cycles * i / frames))));
    }
    if (looped) {
        ins.sample.loopLength = static_cast<std::size_t>(frames);
    }
    ins.sample.TuneTo(rate);
    return ins;
}

XmModule OneNoteModule(const XmInstrument& ins, std::uint8_t note) {
    XmModule m;
    m.name = "test";
    m.channels = 2;
    m.bpm = 125;
    XmPattern p(64, 2);
    p.At(0, 0) = {note, 1, 0x50, 0, 0};
    m.patterns.push_back(p);
    m.order = {0};
    m.instruments = {ins};
    return m;
}

}  // namespace

// The sizes players check and that are easy to get wrong by hand.
TEST(XmWriter, WritesTheHeaderSizesThePlayersExpect) {
    XmModule m = OneNoteModule(SineInstrument(22050, 100, 1, true), kXmMiddleC);
    m.patterns.push_back(XmPattern(16, 2));  // empty
    m.order = {0, 1};
    const std::vector<std::uint8_t> b = EncodeXm(m);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 17), "Extended Module: ");
    EXPECT_EQ(b[37], 0x1A);
    EXPECT_EQ(U16At(b, 58), 0x0104);
    EXPECT_EQ(U32At(b, 60), 276u);
    std::size_t at = 60 + 276;
    EXPECT_EQ(U32At(b, at), 9u);
    const std::size_t firstPacked = U16At(b, at + 7);
    EXPECT_GT(firstPacked, 0u);
    at += 9 + firstPacked;
    EXPECT_EQ(U32At(b, at), 9u);
    EXPECT_EQ(U16At(b, at + 5), 16) << "rows of the empty pattern";
    EXPECT_EQ(U16At(b, at + 7), 0) << "an empty pattern has no packed data";
    at += 9;
    EXPECT_EQ(U32At(b, at), 263u);
    EXPECT_EQ(U32At(b, at + 263), 200u) << "16-bit sample length is in bytes";
    EXPECT_EQ(U32At(b, at + 263 + 8), 200u) << "16-bit loop length is in bytes";
    EXPECT_EQ(b.size(), at + 263 + 40 + 200);
}

struct PitchCase {
    double sampleRate;
    int frames;
    int cycles;
    std::uint8_t note;
    double expectedHz;
};

class XmWriterPitch : public ::testing::TestWithParam<PitchCase> {};

// A note of a looped sine sample must sound at the written pitch: this checks the tuning
// (relative note and finetune), the delta encoding and the loop all at once.
TEST_P(XmWriterPitch, RendersTheNoteAtItsFrequency) {
    const PitchCase& c = GetParam();
    const Rendered r = RenderModule(
        EncodeXm(OneNoteModule(SineInstrument(c.sampleRate, c.frames, c.cycles, true), c.note)), 1.0, 0);
    const std::vector<std::int16_t> left = LeftChannel(r.stereo, 0.2, 0.9);
    ASSERT_GT(Rms(left), 1000.0) << "the note must sound";
    EXPECT_NEAR(ZeroCrossingHz(left, kRenderRate), c.expectedHz, c.expectedHz * 0.004);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, XmWriterPitch,
    ::testing::Values(PitchCase{22050, 2205, 20, kXmMiddleC, 200.0},
                      PitchCase{22050, 2205, 20, kXmMiddleC + 12, 400.0},
                      PitchCase{261.6255653 * 128, 128, 1, 58, 440.0},
                      PitchCase{261.6255653 * 128, 128, 1, 34, 110.0},
                      PitchCase{8363, 836, 10, kXmMiddleC - 5, 100.0 * std::pow(2.0, -5.0 / 12)},
                      PitchCase{44100, 4410, 30, kXmMiddleC + 7, 300.0 * std::pow(2.0, 7.0 / 12)}));

// A one-shot sample stops at its end; a looped one keeps sounding.
TEST(XmWriter, LoopsOnlyLoopedSamples) {
    for (bool looped : {false, true}) {
        const Rendered r = RenderModule(
            EncodeXm(OneNoteModule(SineInstrument(22050, 2205, 20, looped), kXmMiddleC)), 1.0, 0);
        const double late = Rms(LeftChannel(r.stereo, 0.4, 0.9));
        if (looped) {
            EXPECT_GT(late, 1000.0);
        } else {
            EXPECT_LT(late, 10.0);
        }
    }
}

// The restart position decides where the loop goes: here past a silent first pattern, so a looping
// render never falls silent again after the first pass.
TEST(XmWriter, LoopsBackToTheRestartPosition) {
    XmModule m = OneNoteModule(SineInstrument(22050, 2205, 20, true), kXmMiddleC);
    m.patterns.insert(m.patterns.begin(), XmPattern(16, 2));
    m.order = {0, 1};
    m.restartPosition = 1;
    const Rendered r = RenderModule(EncodeXm(m), 30.0, -1);
    const double silentRows = 16 * 6 * 2.5 / 125;
    const double pass = r.durationSeconds;
    ASSERT_NEAR(pass, silentRows + 64 * 6 * 2.5 / 125, 0.01);
    EXPECT_LT(Rms(LeftChannel(r.stereo, 0.0, silentRows - 0.05)), 10.0) << "the empty pattern is silent";
    ASSERT_GE(r.stereo.size() / 2, static_cast<std::size_t>(3 * pass * kRenderRate));
    EXPECT_GT(Rms(LeftChannel(r.stereo, pass + 0.05, pass + silentRows)), 1000.0);
    EXPECT_GT(Rms(LeftChannel(r.stereo, 2 * pass, 3 * pass)), 1000.0);
}

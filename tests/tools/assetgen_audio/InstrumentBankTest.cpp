#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "AudioAnalysis.hpp"
#include "InstrumentBank.hpp"
#include "XmWriter.hpp"

namespace {

struct InstrumentCase {
    const char* name;
    XmInstrument (*make)();
    std::uint8_t note;
    double expectedHz;
    double fromSeconds;  // where the measured 0.2 s start: past a slow attack, before a pluck dies
};

XmInstrument DarkPad() {
    return InstrumentBank::Pad({12, 8});
}
XmInstrument BrightLead() {
    return InstrumentBank::Lead({40, 24});
}

class TonalInstrument : public ::testing::TestWithParam<InstrumentCase> {};

}  // namespace

// Tonal instruments must play in tune with each other: the written note's pitch, in every register
// the songs use.
TEST_P(TonalInstrument, PlaysTheWrittenPitch) {
    const InstrumentCase& c = GetParam();
    XmModule m;
    m.name = "pitch";
    m.channels = 1;
    XmPattern p(64, 1);
    p.At(0, 0) = {c.note, 1, 0x50, 0, 0};
    m.patterns.push_back(p);
    m.order = {0};
    m.instruments = {c.make()};
    const Rendered r = RenderModule(EncodeXm(m), 1.2, 0);
    const std::vector<std::int16_t> left = LeftChannel(r.stereo, c.fromSeconds, c.fromSeconds + 0.2);
    ASSERT_GT(Rms(left), 300.0);
    EXPECT_NEAR(EstimatePitchHz(left, kRenderRate), c.expectedHz, c.expectedHz * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Bank, TonalInstrument,
                         ::testing::Values(InstrumentCase{"bass A-1", InstrumentBank::Bass, 22, 55.0, 0.1},
                                           InstrumentCase{"bass E-2", InstrumentBank::Bass, 29, 82.407, 0.1},
                                           InstrumentCase{"pad A-3", DarkPad, 46, 220.0, 0.7},
                                           InstrumentCase{"lead A-4", BrightLead, 58, 440.0, 0.1},
                                           InstrumentCase{"pluck C-4", InstrumentBank::Pluck, kXmMiddleC,
                                                          261.626, 0.02}),
                         [](const ::testing::TestParamInfo<InstrumentCase>& param) {
                             std::string name = param.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

// Drums are one-shot: each dies away on its own instead of looping.
TEST(Drums, DecayToSilence) {
    for (XmInstrument (*make)() : {InstrumentBank::Kick, InstrumentBank::Snare, InstrumentBank::ClosedHat,
                                   InstrumentBank::OpenHat, InstrumentBank::Shaker}) {
        const XmInstrument ins = make();
        SCOPED_TRACE(ins.name);
        EXPECT_EQ(ins.sample.loopLength, 0u);
        XmModule m;
        m.channels = 1;
        XmPattern p(64, 1);
        p.At(0, 0) = {kXmMiddleC, 1, 0x50, 0, 0};
        m.patterns.push_back(p);
        m.order = {0};
        m.instruments = {ins};
        const Rendered r = RenderModule(EncodeXm(m), 1.0, 0);
        EXPECT_GT(Peak(LeftChannel(r.stereo, 0.0, 0.05)), 3000);
        EXPECT_LT(Peak(LeftChannel(r.stereo, 0.5, 1.0)), 50);
    }
}

// The lead's double is tuned a few cents sharp: apart enough to beat slowly against the lead (its
// width comes from that), close enough to sound as the same note.
TEST(LeadDouble, SoundsAFewCentsSharpOfTheLead) {
    // Measured without vibrato, which the two have at different rates.
    auto pitchOf = [](XmInstrument ins) {
        ins.vibratoDepth = 0;
        XmModule m;
        m.channels = 1;
        XmPattern p(64, 1);
        p.At(0, 0) = {58, 1, 0x50, 0, 0};
        m.patterns.push_back(p);
        m.order = {0};
        m.instruments = {ins};
        const Rendered r = RenderModule(EncodeXm(m), 1.0, 0);
        return EstimatePitchHz(LeftChannel(r.stereo, 0.05, 0.95), kRenderRate);
    };
    // The player tunes in steps of 1/64 semitone (about 1.6 cents) and the estimate is good to about a
    // cent, so 8 cents asked for are checked as "a few".
    const InstrumentBank::Timbre timbre{40, 24};
    const double cents = 1200.0 * std::log2(pitchOf(InstrumentBank::LeadDouble(timbre, 8.0)) /
                                            pitchOf(InstrumentBank::Lead(timbre)));
    EXPECT_GT(cents, 3.0);
    EXPECT_LT(cents, 12.0);
}

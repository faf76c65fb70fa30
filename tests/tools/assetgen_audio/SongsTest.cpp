#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "AudioAnalysis.hpp"
#include "Composer.hpp"
#include "MixFigures.hpp"
#include "Songs.hpp"
#include "XmWriter.hpp"

namespace {

// Rendering takes a moment, so each song is rendered once: one full pass, then 20 s into the loop.
struct SongRender {
    std::string fileName;
    XmModule module;
    Rendered looped;
};

const std::vector<SongRender>& Renders() {
    static const std::vector<SongRender> renders = [] {
        std::vector<SongRender> out;
        for (const SongFile& file : SongFiles()) {
            XmModule module = Compose(file.plan());
            const std::vector<std::uint8_t> bytes = EncodeXm(module);
            const double pass = RenderModule(bytes, 0.0, 0).durationSeconds;
            out.push_back(
                {std::string(file.fileName), std::move(module), RenderModule(bytes, pass + 20.0, -1)});
        }
        return out;
    }();
    return renders;
}

// The longest run of consecutive samples at the 16-bit limit (a clipped render shows flat runs).
int LongestRunAtLimit(const std::vector<std::int16_t>& stereo) {
    int longest = 0, run = 0;
    for (std::int16_t s : stereo) {
        run = (s >= 32767 || s <= -32767) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// What a channel of a module carries: its pan (the 8xx at the top of every pattern; -1 where a
// pattern does not set it, -2 where patterns disagree) and the names of the instruments it plays.
struct ChannelUse {
    int pan = -1;
    std::set<std::string> instruments;
};

std::vector<ChannelUse> ChannelUses(const XmModule& module) {
    std::vector<ChannelUse> uses(static_cast<std::size_t>(module.channels));
    for (std::size_t p = 0; p < module.patterns.size(); ++p) {
        const XmPattern& pattern = module.patterns[p];
        for (int c = 0; c < module.channels; ++c) {
            ChannelUse& use = uses[static_cast<std::size_t>(c)];
            const XmCell& top = pattern.At(0, c);
            const int pan = top.effect == 0x08 ? top.param : -1;
            use.pan = p == 0 || use.pan == pan ? pan : -2;
            for (int row = 0; row < pattern.rows; ++row) {
                if (pattern.At(row, c).instrument != 0) {
                    use.instruments.insert(module.instruments[pattern.At(row, c).instrument - 1u].name);
                }
            }
        }
    }
    return uses;
}

// The pans of the channels playing any of the named instruments.
std::vector<int> PansOf(const std::vector<ChannelUse>& uses, std::set<std::string> names) {
    std::vector<int> pans;
    for (const ChannelUse& use : uses) {
        if (std::any_of(names.begin(), names.end(),
                        [&](const std::string& n) { return use.instruments.count(n); })) {
            pans.push_back(use.pan);
        }
    }
    std::sort(pans.begin(), pans.end());
    return pans;
}

}  // namespace

TEST(Songs, AreTheThreeModulesOfTheGame) {
    ASSERT_EQ(SongFiles().size(), 3u);
    EXPECT_EQ(SongFiles()[0].fileName, "1.xm");
    EXPECT_EQ(SongFiles()[1].fileName, "2.xm");
    EXPECT_EQ(SongFiles()[2].fileName, "3.xm");
}

TEST(Songs, LastAtLeastAMinuteBeforeRepeating) {
    for (const SongRender& song : Renders()) {
        SCOPED_TRACE(song.fileName);
        EXPECT_GE(song.looped.durationSeconds, 60.0);
        EXPECT_LE(song.looped.durationSeconds, 180.0);
    }
}

// Every five seconds of a song must carry sound (no silent gaps from a broken pattern), at a
// moderate level: loud enough to hear, with headroom left for the sound effects.
TEST(Songs, SoundThroughoutAtASaneLevel) {
    for (const SongRender& song : Renders()) {
        SCOPED_TRACE(song.fileName);
        const double length = static_cast<double>(song.looped.stereo.size() / 2) / kRenderRate;
        for (double t = 0.0; t + 5.0 <= length; t += 5.0) {
            const double rms = Rms(LeftChannel(song.looped.stereo, t, t + 5.0));
            EXPECT_GT(rms, 500.0) << "window at " << t << " s";
            EXPECT_LT(rms, 8000.0) << "window at " << t << " s";
        }
    }
}

TEST(Songs, NeverClip) {
    for (const SongRender& song : Renders()) {
        SCOPED_TRACE(song.fileName);
        EXPECT_EQ(LongestRunAtLimit(song.looped.stereo), 0);
        EXPECT_LT(Peak(song.looped.stereo), 29000) << "peaks keep headroom below full scale";
    }
}

// With looping on, the player goes on past the end of the song at the restart position, with no gap
// at the seam.
TEST(Songs, LoopSeamlessly) {
    for (const SongRender& song : Renders()) {
        SCOPED_TRACE(song.fileName);
        const double end = song.looped.durationSeconds;
        ASSERT_GE(song.looped.stereo.size() / 2, static_cast<std::size_t>((end + 19.0) * kRenderRate));
        EXPECT_GT(Rms(LeftChannel(song.looped.stereo, end - 1.0, end + 1.0)), 500.0);
        EXPECT_GT(Rms(LeftChannel(song.looped.stereo, end + 1.0, end + 19.0)), 500.0);
    }
}

// A section that comes out identical to an earlier one is played from the same pattern.
TEST(Songs, StoreEveryPatternOnce) {
    for (const SongRender& song : Renders()) {
        SCOPED_TRACE(song.fileName);
        const auto& patterns = song.module.patterns;
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            for (std::size_t j = i + 1; j < patterns.size(); ++j) {
                EXPECT_FALSE(patterns[i] == patterns[j]) << "patterns " << i << " and " << j;
            }
        }
    }
}

// Every pitched note (bass, pad, arpeggio, lead) stays in the song's key, whatever the chord, voicing
// or melody did with it; only drums play outside it.
TEST(Songs, PlayEveryPitchedNoteInKey) {
    for (const SongFile& file : SongFiles()) {
        SCOPED_TRACE(std::string(file.fileName));
        const SongPlan plan = file.plan();
        const XmModule module = Compose(plan);
        const std::vector<std::string> drums = {"Kick", "Snare", "Closed hat", "Open hat", "Shaker"};
        int pitched = 0;
        for (const XmPattern& pattern : module.patterns) {
            for (const XmCell& cell : pattern.cells) {
                if (cell.note == 0 || cell.note == kXmKeyOff) {
                    continue;
                }
                const std::string& instrument = module.instruments[cell.instrument - 1u].name;
                if (std::find(drums.begin(), drums.end(), instrument) != drums.end()) {
                    continue;
                }
                ++pitched;
                const int fromTonic = ((cell.note - plan.keyRoot) % 12 + 12) % 12;
                EXPECT_NE(std::find(plan.scale.begin(), plan.scale.end(), fromTonic), plan.scale.end())
                    << instrument << " note " << int(cell.note);
            }
        }
        EXPECT_GT(pitched, 100);
    }
}

// The low end stays in the middle, where it carries; the rest is spread. Every part that has a
// companion (the lead's double and echo, the arpeggio's echo) has it on the other side of the middle,
// and the pad's voices reach well to both sides. Each channel keeps one place through the song.
TEST(Songs, KeepTheLowEndInTheMiddleAndSpreadTheRest) {
    for (const SongRender& song : Renders()) {
        SCOPED_TRACE(song.fileName);
        const std::vector<ChannelUse> uses = ChannelUses(song.module);
        for (std::size_t c = 0; c < uses.size(); ++c) {
            EXPECT_GE(uses[c].pan, 0) << "channel " << c << " has no place of its own in every pattern";
        }
        for (int pan : PansOf(uses, {"Kick", "Bass"})) {
            EXPECT_EQ(pan, 128);
        }
        const std::vector<int> pads = PansOf(uses, {"Pad"});
        ASSERT_EQ(pads.size(), 3u);
        EXPECT_LE(pads.front(), 64);
        EXPECT_GE(pads.back(), 192);
        for (const std::set<std::string>& part :
             {std::set<std::string>{"Lead", "Lead double"}, std::set<std::string>{"Pluck"}}) {
            const std::vector<int> pans = PansOf(uses, part);
            if (pans.empty()) {
                continue;
            }
            SCOPED_TRACE(*part.begin());
            EXPECT_GE(pans.size(), 2u);
            EXPECT_LT(pans.front(), 128);
            EXPECT_GT(pans.back(), 128);
        }
    }
}

// The play music has air on top (hats, shaker, the upper harmonics of pads and lead) without turning
// into hiss: 3 to 6 % of its energy lies above 4 kHz.
TEST(Songs, GameMusicIsBrightButNotHissy) {
    const SongRender& game = Renders()[1];
    TStereoSound sound;
    sound.Rate = kRenderRate;
    for (std::int16_t s : game.looped.stereo) {
        sound.Samples.push_back(s / 32768.0f);
    }
    const double share = EnergyShareAbove(sound, 4000.0);
    EXPECT_GE(share, 0.03);
    EXPECT_LE(share, 0.06);
}

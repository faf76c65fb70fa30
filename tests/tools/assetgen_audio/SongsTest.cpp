#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AudioAnalysis.hpp"
#include "Composer.hpp"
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
        const std::vector<std::string> drums = {"Kick", "Snare", "Closed hat", "Open hat"};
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

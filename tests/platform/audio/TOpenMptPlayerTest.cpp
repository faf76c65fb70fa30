/*
 * Checks that the module player turns an XM built in memory by MakeXm into 16-bit stereo PCM at
 * 22050 Hz. It also checks that the loop flag alone decides whether rendering ends, and that bytes
 * which are not a module neither load nor render. Each test loads first, then sets the wave format
 * and options, then renders through RenderSeconds.
 */
#include <gtest/gtest.h>

#include "AudioFixtures.hpp"
#include "platform/audio/TOpenMptPlayer.hpp"

namespace {

// 4 rows of 3 ticks at 125 BPM: 4 x 60 ms, a C-4 then silence.
const std::vector<TXmRow> ShortSong = {{XmC4}, {}, {XmKeyOff}, {}};

// Sizes the buffer as seconds × 22050 frames of two samples and passes its length in bytes; 0.1 s
// gives 2205 frames, 4410 samples, 8820 bytes.
uint32_t RenderSeconds(TOpenMptPlayer& player, double seconds, std::vector<int16_t>* keep = nullptr) {
    std::vector<int16_t> buffer(static_cast<size_t>(seconds * 22050) * 2);
    const uint32_t bytes =
        player.Render(reinterpret_cast<uint8_t*>(buffer.data()), static_cast<uint32_t>(buffer.size() * 2));
    // The copy is the whole zero-initialised buffer, so any tail Render did not fill stays zero.
    if (keep)
        *keep = buffer;
    return bytes;
}

TEST(TOpenMptPlayer, RendersAnXmToSixteenBitStereo) {
    const std::vector<uint8_t> xm = MakeXm(ShortSong, 3, 125);
    TOpenMptPlayer player;
    ASSERT_TRUE(player.Load(xm.data(), xm.size()));
    player.SetWaveFormat(22050, 2, 16);
    std::vector<int16_t> pcm;
    // 0.1 s lies inside the 240 ms song, so every one of the 8820 bytes is filled.
    EXPECT_EQ(RenderSeconds(player, 0.1, &pcm), 0.1 * 22050 * 4);
    int loudest = 0;
    for (int16_t s : pcm)
        loudest = std::max(loudest, std::abs(int(s)));
    // A peak above 1000 shows the C-4 really sounds rather than rendering silence.
    EXPECT_GT(loudest, 1000);
}

// Without the loop flag the song ends (Render returns 0); with it, rendering never ends.
TEST(TOpenMptPlayer, LoopFlagDecidesWhetherTheSongEnds) {
    const std::vector<uint8_t> xm = MakeXm(ShortSong, 3, 125);
    for (const bool loop : {false, true}) {
        TOpenMptPlayer player;
        ASSERT_TRUE(player.Load(xm.data(), xm.size()));
        player.SetWaveFormat(22050, 2, 16);
        player.SetMixerOptions(loop ? IModulePlayer::LoopFlag : 0);
        const uint32_t first = RenderSeconds(player, 1.0);
        const uint32_t second = RenderSeconds(player, 1.0);
        if (loop) {
            // One second is 22050 frames × 4 bytes = 88200, filled both times when looping.
            EXPECT_EQ(first, 88200u);
            EXPECT_EQ(second, 88200u);
        } else {
            // The 240 ms song ends inside the first second, so it is only partly filled and the
            // next render gives 0.
            EXPECT_GT(first, 0u);
            EXPECT_LT(first, 88200u);
            EXPECT_EQ(second, 0u);
        }
    }
}

TEST(TOpenMptPlayer, NotAModuleLoadsNothingAndRendersNothing) {
    const std::vector<uint8_t> junk(100, 7);
    TOpenMptPlayer player;
    EXPECT_FALSE(player.Load(junk.data(), junk.size()));
    // Render after a failed Load returns 0 even though no wave format was ever set.
    EXPECT_EQ(RenderSeconds(player, 0.1), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/VeltoMusic/TVeltoMusic.hpp"

namespace {

// Only a looping song at (or past) its end is rewound; a song without a stream (position and
// duration 0) stays as it is.
TEST(TVeltoMusic, UpdateRewindsOnlyLoopingSongsAtTheirEnd) {
    TVeltoMusic music(nullptr);
    music.Songs = {
        {"ended", "a.wav", 100, 0, true, 12.0, 12.0},
        {"playing", "b.wav", 100, 0, true, 3.0, 12.0},
        {"notlooping", "c.wav", 100, 0, false, 12.0, 12.0},
        {"nostream", "d.wav", 100, 0, true, 0.0, 0.0},
    };
    music.Update();
    EXPECT_EQ(music.Songs[0].Position, 0.0);
    EXPECT_EQ(music.Songs[1].Position, 3.0);
    EXPECT_EQ(music.Songs[2].Position, 12.0);
    EXPECT_EQ(music.Songs[3].Position, 0.0);
}

}  // namespace

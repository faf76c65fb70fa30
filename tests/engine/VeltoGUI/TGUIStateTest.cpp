/*
 * Checks TGUIState's frame stepping. Reset puts Frame on the first or last tile depending on
 * Reverse. Each Advance call, which shares a counter held by the caller, moves Frame according to
 * Loop, Reverse and Speed. Finished is set when a non-looping run reaches its end, and the next
 * Reset clears it.
 */
#include "engine/VeltoGUI/TGUIState.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(GUIState, AnimationsRunForwardOrBackLoopingOrStopping) {
    struct Case {
        const char* name;
        bool loop, reverse;
        std::vector<int> frames;  // after each step, from the reset
        bool finished;
    };
    // Tiles 2 .. 4 (FirstFrame 2, FrameCount 2).
    const Case cases[] = {
        {"forward, looping", true, false, {3, 4, 2, 3, 4, 2}, false},
        {"forward, once", false, false, {3, 4, 4, 4}, true},
        // Backwards the first tile is never shown while looping: below FirstFrame + 1 it wraps.
        {"reverse, looping", true, true, {3, 4, 3, 4}, false},
        {"reverse, once", false, true, {3, 2, 2}, true},
    };
    // Each case starts from a fresh state with the counter at 0 and Speed left unset, so every
    // Advance in these expectations moves exactly one tile.
    for (const Case& c : cases) {
        TGUIState state;
        state.FirstFrame = 2;
        state.FrameCount = 2;
        state.Loop = c.loop;
        state.Reverse = c.reverse;
        state.Reset();
        // Forward runs start on FirstFrame (2) and reverse runs on FirstFrame + FrameCount (4), so
        // a range of FrameCount 2 spans three tiles.
        EXPECT_EQ(state.Frame, c.reverse ? 4 : 2) << c.name;
        int counter = 0;
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            state.Advance(counter);
            frames.push_back(state.Frame);
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(state.Finished, c.finished) << c.name;
        state.Reset();
        EXPECT_FALSE(state.Finished) << c.name;
    }
}

TEST(GUIState, SpeedCountsDrawsInTenths) {
    TGUIState state;
    state.FirstFrame = 0;
    state.FrameCount = 5;
    state.Speed = 35;  // a step every third draw
    state.Reset();
    int counter = 0;
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        state.Advance(counter);
        frames.push_back(state.Frame);
    }
    // Frame changes on the third and sixth calls, so a Speed of 35 tenths gives a step every three
    // draws, never on a half.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
}

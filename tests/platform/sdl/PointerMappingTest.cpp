/*
 * Tests the mapping between window positions and an 800 by 600 screen drawn letterboxed into the
 * window. On high-DPI displays the drawable can be larger than the window. TWindowMetrics gives
 * the window size, then the drawable size. PointerToScreen maps window positions to screen pixels,
 * and ScreenToPointer maps back.
 */
#include <gtest/gtest.h>

#include "platform/sdl/PointerMapping.hpp"

TEST(PointerMapping, MapsThroughTheLetterboxAndTheHighDpiScale) {
    struct Case {
        const char* name;
        TWindowMetrics window;
        double wx, wy;
        int x, y;
    };
    // In a 1000 by 600 window the screen is 800 wide with 100-pixel bars on each side. So window x
    // 100 is screen 0, and x 50 is -50, since positions off the screen are not clamped. Fractions
    // truncate: 799.5 gives 799.
    const Case cases[] = {
        {"exact size", {800, 600, 800, 600}, 123, 456, 123, 456},
        {"high DPI doubles the drawable", {800, 600, 1600, 1200}, 400, 300, 400, 300},
        {"high DPI corner", {800, 600, 1600, 1200}, 799.5, 599.5, 799, 599},
        {"wide window: bars left and right", {1000, 600, 1000, 600}, 100, 0, 0, 0},
        {"over the left bar", {1000, 600, 1000, 600}, 50, 10, -50, 10},
        {"tall window: bars above and below", {800, 800, 800, 800}, 400, 100, 400, 0},
        {"doubled window", {1600, 1200, 1600, 1200}, 1598, 2, 799, 1},
        {"high DPI with bars", {1000, 600, 2000, 1200}, 900, 300, 800, 300},
        {"outside the window", {800, 600, 800, 600}, -10, 700, -10, 700},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        PointerToScreen(c.window, c.wx, c.wy, 800, 600, x, y);
        EXPECT_EQ(x, c.x) << c.name;
        EXPECT_EQ(y, c.y) << c.name;
    }
}

TEST(PointerMapping, AMinimisedWindowPassesPositionsThrough) {
    int x = 0, y = 0;
    // All-zero metrics leave the position unchanged.
    PointerToScreen({0, 0, 0, 0}, 12, 34, 800, 600, x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
}

TEST(PointerMapping, TheInverseLandsOnThePixelItCameFrom) {
    const TWindowMetrics windows[] = {{800, 600, 800, 600},
                                      {1000, 600, 1000, 600},
                                      {800, 800, 800, 800},
                                      {1000, 600, 2000, 1200},
                                      {640, 480, 640, 480}};
    for (const TWindowMetrics& w : windows) {
        for (const auto& [px, py] : {std::pair{0, 0}, {799, 599}, {400, 300}, {123, 457}}) {
            double wx = 0, wy = 0;
            // Starting from a pixel's centre, +0.5, keeps the round trip away from pixel edges.
            // The int cast then stands for a pointer at whole window coordinates.
            ScreenToPointer(w, px + 0.5, py + 0.5, 800, 600, wx, wy);
            int x = 0, y = 0;
            PointerToScreen(w, static_cast<int>(wx), static_cast<int>(wy), 800, 600, x, y);
            // A window smaller than the screen scales it down, so one window pixel covers more
            // than one screen pixel. A miss of one is allowed there.
            EXPECT_NEAR(x, px, w.Width < 800 ? 1 : 0) << w.Width << "x" << w.Height;
            EXPECT_NEAR(y, py, w.Height < 600 ? 1 : 0) << w.Width << "x" << w.Height;
        }
    }
}

#pragma once

// The world's scroll this frame, as the ship keeps it: world objects move down by Speed (scaled per
// object) and add DX to their X. Without a ship (outside a stage) the world stands still.
struct TWorldScroll {
    double Speed = 0;
    double DX = 0;
};

TWorldScroll WorldScroll();

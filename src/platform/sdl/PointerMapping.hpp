#pragma once

// The size of the window as the toolkit reports it: its logical size (pointer coordinates) and its
// drawable size in pixels, which is larger on a high-DPI display.
struct TWindowMetrics {
    int Width = 0;
    int Height = 0;
    int DrawableWidth = 0;
    int DrawableHeight = 0;
};

// Maps a pointer position in window coordinates to a pixel of the pictureWidth x pictureHeight
// screen, through the same letterbox the picture is presented in. Positions over the black bars or
// outside the window map outside the picture.
void PointerToScreen(const TWindowMetrics& window, double wx, double wy, int pictureWidth, int pictureHeight,
                     int& x, int& y);

// The inverse: a point of the picture (in picture pixels, fractions allowed) to the window position
// that shows it.
void ScreenToPointer(const TWindowMetrics& window, double px, double py, int pictureWidth, int pictureHeight,
                     double& wx, double& wy);

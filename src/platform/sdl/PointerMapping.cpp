/*
 * Converts between pointer coordinates and picture pixels in two steps: logical window units to
 * drawable pixels by the ratio of the two sizes, then through the letterbox that TLetterbox::Fit
 * computes for the picture.
 */
#include "platform/sdl/PointerMapping.hpp"

#include "engine/Core/Letterbox.hpp"

// A zero logical size leaves the scale at 1 rather than dividing by zero. For an 800x600 window
// with a 1600x1200 drawable, pointer (100, 50) becomes drawable (200, 100).
void PointerToScreen(const TWindowMetrics& window, double wx, double wy, int pictureWidth, int pictureHeight,
                     int& x, int& y) {
    // The picture is letterboxed into the drawable, so take the pointer to drawable pixels first.
    const double scaleX = window.Width > 0 ? static_cast<double>(window.DrawableWidth) / window.Width : 1.0;
    const double scaleY =
        window.Height > 0 ? static_cast<double>(window.DrawableHeight) / window.Height : 1.0;
    const TLetterbox box =
        TLetterbox::Fit(window.DrawableWidth, window.DrawableHeight, pictureWidth, pictureHeight);
    box.ToPicture(wx * scaleX, wy * scaleY, pictureWidth, pictureHeight, x, y);
}

void ScreenToPointer(const TWindowMetrics& window, double px, double py, int pictureWidth, int pictureHeight,
                     double& wx, double& wy) {
    const TLetterbox box =
        TLetterbox::Fit(window.DrawableWidth, window.DrawableHeight, pictureWidth, pictureHeight);
    double dx = px, dy = py;
    // A degenerate box or picture leaves the point unscaled.
    if (box.Width > 0 && box.Height > 0 && pictureWidth > 0 && pictureHeight > 0) {
        dx = box.X + px * box.Width / pictureWidth;
        dy = box.Y + py * box.Height / pictureHeight;
    }
    // Drawable pixels back to the window's logical units.
    wx = window.DrawableWidth > 0 ? dx * window.Width / window.DrawableWidth : dx;
    wy = window.DrawableHeight > 0 ? dy * window.Height / window.DrawableHeight : dy;
}

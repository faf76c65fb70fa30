#pragma once

#include <cmath>

// Where the 800 x 600 picture lies inside a window of any size: scaled as large as fits with its
// aspect ratio kept, centred, with black bars on the other axis. Both the presentation and the
// mapping of mouse positions back to screen pixels use it, so they always agree.
struct TLetterbox {
    int X = 0, Y = 0, Width = 0, Height = 0;  // in window pixels

    static TLetterbox Fit(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
        TLetterbox box;
        if (windowWidth <= 0 || windowHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
            return box;
        // Compare aspect ratios in integers to avoid rounding the dominant axis.
        if (static_cast<long long>(windowWidth) * pictureHeight <=
            static_cast<long long>(windowHeight) * pictureWidth) {
            box.Width = windowWidth;
            box.Height = static_cast<int>(static_cast<long long>(windowWidth) * pictureHeight / pictureWidth);
        } else {
            box.Height = windowHeight;
            box.Width = static_cast<int>(static_cast<long long>(windowHeight) * pictureWidth / pictureHeight);
        }
        box.X = (windowWidth - box.Width) / 2;
        box.Y = (windowHeight - box.Height) / 2;
        return box;
    }

    // A window position (in the same pixel units as the box) to a picture pixel; may fall outside
    // the picture when the pointer is over a bar.
    void ToPicture(double wx, double wy, int pictureWidth, int pictureHeight, int& px, int& py) const {
        if (Width <= 0 || Height <= 0) {
            px = static_cast<int>(wx);
            py = static_cast<int>(wy);
            return;
        }
        px = static_cast<int>(std::floor((wx - X) * pictureWidth / Width));
        py = static_cast<int>(std::floor((wy - Y) * pictureHeight / Height));
    }
};

#pragma once

#include <cstdint>

class TImageListItem;

// One look of a GUI control (normal, hover, pressed, checked/focused): an image-list picture, the
// tile it shows, and an optional frame animation over FrameCount + 1 tiles from FirstFrame.
struct TGUIState {
    // Not owned: an item of the image list, which must outlive the control while the state shows it.
    TImageListItem* Image = nullptr;
    // Tile shown; -1 shows the whole picture.
    int Frame = -1;
    bool Animate = false;
    int FirstFrame = -1;
    int FrameCount = 0;
    // One animation step every Speed div 10 draws (every draw below 10).
    int Speed = 0;
    bool Loop = true;
    bool Reverse = false;
    bool Finished = false;
    // 0xAARRGGBB.
    uint32_t Color = 0xFFFFFFFFu;
    // A screen blend mode; -1 leaves the screen's mode as it is.
    int BlendMode = 0;

    // One draw's worth of animation, counted on the owning control's shared counter. Forward it runs
    // FirstFrame .. FirstFrame + FrameCount; in reverse it comes down to FirstFrame + 1 and wraps to
    // the top. Without Loop it stops at the end it reached and sets Finished.
    void Advance(int& animCounter);
    // Back to the start of the animation: FirstFrame (FirstFrame + FrameCount in reverse), not finished.
    void Reset();
};

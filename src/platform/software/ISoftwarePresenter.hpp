#pragma once

#include <cstdint>

// Where a software device shows its frames: a desktop window (implemented by a windowing backend)
// or nowhere (a headless device has no presenter).
class ISoftwarePresenter {
public:
    virtual ~ISoftwarePresenter() = default;
    // Shows width x height 0xAARRGGBB pixels, row-major, letterboxed into the window.
    virtual void Present(const uint32_t* pixels, int width, int height) = 0;
    // Switches the window between the desktop's full-screen mode and a normal window. false on failure.
    virtual bool SetFullScreen(bool fullScreen) = 0;
};

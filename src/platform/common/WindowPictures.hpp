#pragma once

#include <cstdint>
#include <functional>

// How a whole picture painted on the CPU reaches a window while a render device presents there: the
// device that owns the window's presentation registers a way to show one, and code that must draw
// over the game without the game's help (the in-window message box) finds it by the window's native
// handle. Pictures are 0xAARRGGBB words, row-major, width x height, shown letterboxed like frames;
// their alpha is ignored. Main thread only.
using TShowPicture = std::function<void(const uint32_t* argb, int width, int height)>;

// Registers owner's show for the window, replacing what was there: the device made last presents.
void SetWindowPictureShow(const void* nativeWindow, const void* owner, TShowPicture show);
// Unregisters owner's show before it stops presenting; a show another owner registered since stays.
void ClearWindowPictureShow(const void* nativeWindow, const void* owner);
// Shows the picture the registered way; false (nothing shown) when no device presents there.
bool ShowWindowPicture(const void* nativeWindow, const uint32_t* argb, int width, int height);

#pragma once

#include <string>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/gl/DesktopDeviceChoice.hpp"

// Graphics on the desktop: Hardware is the OpenGL device on the window, unless the choice (see
// DesktopDeviceChoice.hpp) says that our own rasteriser draws faster here; Software and Reference are
// always our own rasteriser, presented into the window through SDL. The window is an SDL window
// (IWindow::NativeHandle); OpenGL needs one made with SDL_WINDOW_OPENGL. Without a window (nullptr)
// every device renders offscreen and Hardware is refused.
//
// A window's device draws only the frames its display can show, and none while the window is
// minimised or hidden (TPacedRenderDevice); ZARNIX_DRAW_EVERY_FRAME=1 draws every frame.
//
// The device the window ends up with is printed once, on the first device made for a window.
class TDesktopGraphics : public IGraphics {
public:
    explicit TDesktopGraphics(TDeviceChoice choice = TDeviceChoice::FromSystem());

    // Whether the window should be able to carry an OpenGL context: false when the software device is
    // certain already, so that the window does not load the system's OpenGL at all.
    bool WantsOpenGlWindow() const { return m_choice.Device != TDesktopDevice::Software; }
    const TDeviceChoice& Choice() const { return m_choice; }

    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override;
    // NOTE: SDL has no warning sound; a refused full-screen size is silent.

private:
    std::unique_ptr<IRenderDevice> CreateSoftware(void* sdlWindow, const TPresentParams& params);
    void Announce(const std::string& line);

    TDeviceChoice m_choice;
    // Why the window draws in software when it asked for OpenGL, for the start-up line.
    std::string m_softwareReason;
    bool m_announced = false;
};

#pragma once

#include "engine/Core/Platform/RenderDevice.hpp"

// Graphics on the desktop: Hardware is the OpenGL device on the window, Software and Reference are
// our own rasteriser presented into the window. The window must be an SDL window made with
// SDL_WINDOW_OPENGL (IWindow::NativeHandle); without one (nullptr) every device renders offscreen
// and Hardware is refused.
class TDesktopGraphics : public IGraphics {
public:
    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override;
    // NOTE: SDL has no warning sound; a refused full-screen size is silent.
};

#include "platform/gl/TDesktopGraphics.hpp"

#include <SDL.h>

#include <cstdio>

#include "engine/Core/Platform/Application.hpp"
#include "platform/gl/TGlDevice.hpp"
#include "platform/gl/TSdlSoftwarePresenter.hpp"
#include "platform/software/TSoftwareDevice.hpp"

TDesktopGraphics::TDesktopGraphics(TDeviceChoice choice) : m_choice(std::move(choice)) {
    m_softwareReason = m_choice.Reason;
    if (m_choice.UnknownSetting) {
        std::fprintf(stderr, "Zarnix: %s is neither \"software\" nor \"opengl\"; choosing by itself\n",
                     kRendererSetting);
    }
}

std::unique_ptr<IRenderDevice> TDesktopGraphics::CreateDevice(TDeviceType type, IWindow* window,
                                                              const TPresentParams& params) {
    void* sdlWindow = window ? window->NativeHandle() : nullptr;
    if (type != TDeviceType::Hardware)
        return CreateSoftware(sdlWindow, params);
    if (!sdlWindow)
        return nullptr;
    if (m_choice.Device == TDesktopDevice::Software)
        return CreateSoftware(sdlWindow, params);
    std::unique_ptr<TGlDevice> gl = TGlDevice::Create(static_cast<SDL_Window*>(sdlWindow), params);
    if (!gl) {
        // The screen asks for the software device next.
        m_softwareReason = "OpenGL could not be started";
        return nullptr;
    }
    const std::string renderer = gl->Renderer();
    if (m_choice.Device == TDesktopDevice::OpenGlIfHardware && IsSoftwareRasterizer(renderer)) {
        gl.reset();
        m_softwareReason = "the OpenGL renderer, " + renderer + ", is a software rasteriser";
        return CreateSoftware(sdlWindow, params);
    }
    const std::string why = m_choice.Forced
                                ? m_choice.Reason
                                : std::string("set ") + kRendererSetting + "=software for the software device";
    Announce("Zarnix draws with OpenGL on " + renderer + " (" + why + ")");
    return gl;
}

std::unique_ptr<IRenderDevice> TDesktopGraphics::CreateSoftware(void* sdlWindow, const TPresentParams& params) {
    auto presenter = TSdlSoftwarePresenter::Create(static_cast<SDL_Window*>(sdlWindow));
    if (sdlWindow) {
        std::string why = m_softwareReason.empty() ? "asked for" : m_softwareReason;
        if (!m_choice.Forced)
            why += std::string("; set ") + kRendererSetting + "=opengl for OpenGL";
        Announce("Zarnix draws with its software device (" + why + ")");
    }
    return std::make_unique<TSoftwareDevice>(params, std::move(presenter));
}

void TDesktopGraphics::Announce(const std::string& line) {
    if (m_announced)
        return;
    m_announced = true;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

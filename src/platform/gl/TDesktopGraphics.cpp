/*
 * Picks and builds the desktop render device. CreateDevice follows the TDeviceChoice: it may start
 * OpenGL, check its renderer string and drop it for the software device, which CreateSoftware
 * builds with an SDL presenter. m_softwareReason carries why software was chosen from one call to
 * the next. Announce prints only the first device line, and window devices are wrapped by Paced.
 */
#include "platform/gl/TDesktopGraphics.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Core/Platform/Application.hpp"
#include "platform/common/FirstFrameReport.hpp"
#include "platform/common/TPacedRenderDevice.hpp"
#include "platform/gl/TGlDevice.hpp"
#include "platform/gl/TSdlSoftwarePresenter.hpp"
#include "platform/software/TSoftwareDevice.hpp"

namespace {

// A window shows what its display can show; see TPacedRenderDevice. ZARNIX_DRAW_EVERY_FRAME=1 draws
// and presents every frame of the timer as before, for comparison.
std::unique_ptr<IRenderDevice> Paced(std::unique_ptr<IRenderDevice> device, SDL_Window* window) {
    if (!device)
        return device;
    TFramePacing pacing;
    const char* everyFrame = std::getenv("ZARNIX_DRAW_EVERY_FRAME");
    // Any non-empty value other than "0" turns this on, so "1" or "yes" does, while "0" or an
    // empty value does not.
    pacing.EveryFrame = everyFrame && *everyFrame && std::strcmp(everyFrame, "0") != 0;
    pacing.Now = [] {
        // Seconds on the steady clock, as a double.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    // Asked every frame: the window may move to another display, and SDL answers from what it keeps.
    pacing.RefreshRate = [window] {
        const int display = SDL_GetWindowDisplayIndex(window);
        SDL_DisplayMode mode;
        // Reports 0.0 when the window's display or its mode cannot be found.
        if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
            return 0.0;
        return static_cast<double>(mode.refresh_rate);
    };
    pacing.Visible = [window] {
        return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    };
    pacing.OnFrame = [](bool) { NoteFrameStarted(); };
    return std::make_unique<TPacedRenderDevice>(std::move(device), std::move(pacing));
}

}  // namespace

TDesktopGraphics::TDesktopGraphics(TDeviceChoice choice) : m_choice(std::move(choice)) {
    // Starts as the choice's own reason. CreateDevice overwrites it when OpenGL fails or proves to
    // be a software rasteriser.
    m_softwareReason = m_choice.Reason;
    if (m_choice.UnknownSetting) {
        std::fprintf(stderr, "Zarnix: %s is neither \"software\" nor \"opengl\"; choosing by itself\n",
                     kRendererSetting);
    }
}

std::unique_ptr<IRenderDevice> TDesktopGraphics::CreateDevice(TDeviceType type, IWindow* window,
                                                              const TPresentParams& params) {
    void* sdlWindow = window ? window->NativeHandle() : nullptr;
    // Any type other than Hardware gets the software device, with or without a window.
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
        // The GL device is destroyed first, so its context is gone before the software presenter
        // takes the window.
        gl.reset();
        m_softwareReason = "the OpenGL renderer, " + renderer + ", is a software rasteriser";
        return CreateSoftware(sdlWindow, params);
    }
    // A forced choice quotes its reason; otherwise the line says how to switch. A forced "opengl"
    // never reaches the rasteriser check above, so it keeps OpenGL even on llvmpipe.
    const std::string why =
        m_choice.Forced ? m_choice.Reason
                        : std::string("set ") + kRendererSetting + "=software for the software device";
    Announce("Zarnix draws with OpenGL on " + renderer + " (" + why + ")");
    return Paced(std::move(gl), static_cast<SDL_Window*>(sdlWindow));
}

std::unique_ptr<IRenderDevice> TDesktopGraphics::CreateSoftware(void* sdlWindow,
                                                                const TPresentParams& params) {
    auto presenter = TSdlSoftwarePresenter::Create(static_cast<SDL_Window*>(sdlWindow));
    if (sdlWindow) {
        // Empty when nothing explained the choice, for example a Software request while the choice
        // allowed OpenGL. In that case "asked for" is printed.
        std::string why = m_softwareReason.empty() ? "asked for" : m_softwareReason;
        if (!m_choice.Forced)
            why += std::string("; set ") + kRendererSetting + "=opengl for OpenGL";
        Announce("Zarnix draws with its software device (" + why + ")");
    }
    auto device = std::make_unique<TSoftwareDevice>(params, std::move(presenter));
    // A device without a window is neither announced nor paced.
    if (!sdlWindow)
        return device;
    return Paced(std::move(device), static_cast<SDL_Window*>(sdlWindow));
}

void TDesktopGraphics::Announce(const std::string& line) {
    if (m_announced)
        return;
    // Set before printing, so a later fallback device never prints a second line. The flush makes
    // the line appear at once even when stdout is a pipe or a file.
    m_announced = true;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

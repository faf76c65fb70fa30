#include "platform/gl/TDesktopGraphics.hpp"

#include <SDL.h>

#include "engine/Core/Platform/Application.hpp"
#include "platform/gl/TGlDevice.hpp"
#include "platform/gl/TSdlSoftwarePresenter.hpp"
#include "platform/software/TSoftwareDevice.hpp"

std::unique_ptr<IRenderDevice> TDesktopGraphics::CreateDevice(TDeviceType type, IWindow* window,
                                                              const TPresentParams& params) {
    auto* sdlWindow = window ? static_cast<SDL_Window*>(window->NativeHandle()) : nullptr;
    if (type == TDeviceType::Hardware)
        return TGlDevice::Create(sdlWindow, params);
    return std::make_unique<TSoftwareDevice>(params, TSdlSoftwarePresenter::Create(sdlWindow));
}

#include "platform/gl/TSdlSoftwarePresenter.hpp"

#include <SDL.h>

#include <cstring>

#include "engine/Core/Letterbox.hpp"
#include "platform/common/FirstFrameReport.hpp"
#include "platform/common/WindowPictures.hpp"

namespace {

// The window surface's words hold the back buffer's 0xAARRGGBB words, and ignore their alpha.
bool SameWordLayout(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

std::unique_ptr<TSdlSoftwarePresenter> TSdlSoftwarePresenter::Create(SDL_Window* window) {
    if (!window)
        return nullptr;
    // SDL would otherwise put the window surface through an OpenGL texture, which is what the
    // software device is there to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window))
        return std::unique_ptr<TSdlSoftwarePresenter>(new TSdlSoftwarePresenter(window, nullptr));
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        return nullptr;
    return std::unique_ptr<TSdlSoftwarePresenter>(new TSdlSoftwarePresenter(window, renderer));
}

TSdlSoftwarePresenter::TSdlSoftwarePresenter(SDL_Window* window, SDL_Renderer* renderer)
    : m_window(window), m_renderer(renderer) {
    SetWindowPictureShow(m_window, this, [this](const uint32_t* pixels, int width, int height) {
        Present(pixels, width, height);
    });
}

TSdlSoftwarePresenter::~TSdlSoftwarePresenter() {
    ClearWindowPictureShow(m_window, this);
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
}

void TSdlSoftwarePresenter::Present(const uint32_t* pixels, int width, int height) {
    if (m_renderer) {
        PresentWithRenderer(pixels, width, height);
    } else {
        PresentToSurface(pixels, width, height);
    }
}

void TSdlSoftwarePresenter::PresentToSurface(const uint32_t* pixels, int width, int height) {
    // The surface is made anew after the window changed size.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface)
        return;
    const int rowBytes = width * 4;
    if (surface->w == width && surface->h == height && SameWordLayout(*surface)) {
        // The usual case, a window of the picture's size: one copy, no scaling.
        auto* out = static_cast<uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y)
            std::memcpy(out + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        pixels + static_cast<std::ptrdiff_t>(y) * width, static_cast<size_t>(rowBytes));
    } else {
        const TLetterbox box = TLetterbox::Fit(surface->w, surface->h, width, height);
        SDL_Rect target = {box.X, box.Y, box.Width, box.Height};
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        // The back buffer seen as a surface without alpha: its alpha is left over from blending and
        // must not show. Where the window's words agree the scaling filters, as OpenGL's does.
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(pixels), width, height, 32, rowBytes, SDL_PIXELFORMAT_RGB888);
        if (!picture)
            return;
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        if (!SameWordLayout(*surface) || SDL_SoftStretchLinear(picture, nullptr, surface, &target) != 0)
            SDL_BlitScaled(picture, nullptr, surface, &target);
        SDL_FreeSurface(picture);
    }
    SDL_UpdateWindowSurface(m_window);
    NoteFramePresented();
}

void TSdlSoftwarePresenter::PresentWithRenderer(const uint32_t* pixels, int width, int height) {
    if (!m_texture || m_textureWidth != width || m_textureHeight != height) {
        if (m_texture)
            SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      width, height);
        if (!m_texture)
            return;
        // The back buffer's alpha is left over from blending; the window shows colour only.
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        m_textureWidth = width;
        m_textureHeight = height;
    }
    SDL_UpdateTexture(m_texture, nullptr, pixels, width * 4);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(m_renderer, &outputWidth, &outputHeight);
    const TLetterbox box = TLetterbox::Fit(outputWidth, outputHeight, width, height);
    const SDL_Rect target = {box.X, box.Y, box.Width, box.Height};
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &target);
    SDL_RenderPresent(m_renderer);
    NoteFramePresented();
}

bool TSdlSoftwarePresenter::SetFullScreen(bool fullScreen) {
    return SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

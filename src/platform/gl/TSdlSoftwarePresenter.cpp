#include "platform/gl/TSdlSoftwarePresenter.hpp"

#include <SDL.h>

#include "engine/Core/Letterbox.hpp"

std::unique_ptr<TSdlSoftwarePresenter> TSdlSoftwarePresenter::Create(SDL_Window* window) {
    if (!window)
        return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        return nullptr;
    return std::unique_ptr<TSdlSoftwarePresenter>(new TSdlSoftwarePresenter(window, renderer));
}

TSdlSoftwarePresenter::TSdlSoftwarePresenter(SDL_Window* window, SDL_Renderer* renderer)
    : m_window(window), m_renderer(renderer) {}

TSdlSoftwarePresenter::~TSdlSoftwarePresenter() {
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
}

void TSdlSoftwarePresenter::Present(const uint32_t* pixels, int width, int height) {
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
}

bool TSdlSoftwarePresenter::SetFullScreen(bool fullScreen) {
    return SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

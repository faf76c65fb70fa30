#pragma once

#include <memory>

#include "platform/software/ISoftwarePresenter.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// Shows the software device's frames in an SDL window through an SDL renderer: the pixels go into
// a streaming texture that is scaled letterboxed into the window.
class TSdlSoftwarePresenter : public ISoftwarePresenter {
public:
    // nullptr when no renderer can be made for the window.
    static std::unique_ptr<TSdlSoftwarePresenter> Create(SDL_Window* window);
    ~TSdlSoftwarePresenter() override;

    void Present(const uint32_t* pixels, int width, int height) override;
    bool SetFullScreen(bool fullScreen) override;

private:
    TSdlSoftwarePresenter(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};

#pragma once

#include <memory>

#include "platform/software/ISoftwarePresenter.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Shows the software device's frames in an SDL window. The pixels go straight into the window's own
// surface (on X11 shared memory put by the display server), without OpenGL, which on a machine
// without a graphics processor would only be another software rasteriser; a picture smaller or
// larger than the window is scaled letterboxed. Where the window has no surface of its own (a
// Wayland window), an SDL renderer's streaming texture does the same. While it lives it is the
// window's way to show a picture (see WindowPictures.hpp).
class TSdlSoftwarePresenter : public ISoftwarePresenter {
public:
    // nullptr when the window can show neither a surface nor a renderer.
    static std::unique_ptr<TSdlSoftwarePresenter> Create(SDL_Window* window);
    ~TSdlSoftwarePresenter() override;

    void Present(const uint32_t* pixels, int width, int height) override;
    bool SetFullScreen(bool fullScreen) override;

    // Whether the frames go through the window surface (false: through an SDL renderer).
    bool UsesWindowSurface() const { return m_renderer == nullptr; }

private:
    TSdlSoftwarePresenter(SDL_Window* window, SDL_Renderer* renderer);
    void PresentToSurface(const uint32_t* pixels, int width, int height);
    void PresentWithRenderer(const uint32_t* pixels, int width, int height);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/gl/GlFunctions.hpp"
#include "platform/software/TSoftwareTexture.hpp"

struct SDL_Window;

// The hardware render device: an OpenGL 2.1 context on an SDL window made with SDL_WINDOW_OPENGL.
// The back buffer is an offscreen framebuffer of the asked size, drawn with the device's pixel rules
// (coordinates shifted by half a pixel, because GL's pixel centres lie at half-integers), so frames
// match the software device's; Present scales it letterboxed into the window. Nearest-texel
// coordinates are nudged a fraction of a texel forward, so that pixels exactly on a texel border take
// the texel the software device's exact arithmetic takes. Textures keep a CPU copy for Texels().
// Draws outside BeginScene/EndScene are ignored.
//
// The device makes its context current when created and expects it to stay current (one device).
// While it lives it is the window's way to show a picture (see WindowPictures.hpp): ShowPicture.
class TGlDevice : public IRenderDevice {
public:
    // nullptr when window is nullptr or no context with framebuffer objects can be made.
    static std::unique_ptr<TGlDevice> Create(SDL_Window* window, const TPresentParams& params);
    // A device on a hidden window of its own, for measuring and tools: Present swaps an invisible
    // window. nullptr when there is no display or no context can be made.
    static std::unique_ptr<TGlDevice> CreateOffscreen(const TPresentParams& params);
    ~TGlDevice() override;

    TDeviceState TestCooperativeLevel() override { return TDeviceState::Ok; }
    // Window or the desktop's full-screen mode; a new back-buffer size re-creates the framebuffer.
    bool Reset(const TPresentParams& params) override;
    int BackBufferWidth() const override { return m_width; }
    int BackBufferHeight() const override { return m_height; }
    int MaxTextureWidth() const override { return m_maxTextureSize; }

    std::shared_ptr<ITexture> CreateTexture(int width, int height, TTextureFormat format, const void* texels,
                                            int pitch) override;
    std::shared_ptr<ITexture> CreatePictureTexture(int width, int height, const uint32_t* words,
                                                   int pictureWidth, int pictureHeight) override;

    // WARNING: texture must have been made by this device.
    void SetTexture(const ITexture* texture) override;
    void SetSourceBlend(TBlendFactor factor) override;
    void SetDestBlend(TBlendFactor factor) override;
    TBlendFactor SourceBlend() const override { return m_source; }
    TBlendFactor DestBlend() const override { return m_dest; }
    void SetFiltering(bool linear) override;

    void Clear(uint32_t argb) override;
    bool BeginScene() override;
    void EndScene() override { m_inScene = false; }
    void DrawTriangleFan(const TVertex* vertices, int count) override;
    void Present() override;

    bool ReadBackBuffer(std::vector<uint32_t>& pixels) override;

    // Shows a picture of 0xAARRGGBB words in the window, letterboxed as Present shows the back buffer,
    // which it leaves as it was.
    void ShowPicture(const uint32_t* argb, int width, int height);

    // The context's GL_RENDERER string ("llvmpipe (LLVM 15.0.6, 256 bits)", a GPU's name).
    std::string Renderer() const;

private:
    TGlDevice(SDL_Window* window, void* context);
    // A GL texture of the copy's texels; nullptr without a copy.
    std::shared_ptr<ITexture> Upload(std::shared_ptr<TSoftwareTexture> copy);
    [[nodiscard]] bool MakeBackBuffer(int width, int height);
    void FreeBackBuffer();
    void BindBackBuffer();
    void ApplyTextureFilter();
    // Draws a texture letterboxed over the whole window and swaps, then binds the back buffer again.
    void PresentTexture(GLuint texture);

    SDL_Window* m_window;
    void* m_context;  // SDL_GLContext
    // Set by CreateOffscreen: the device destroys the window and its hold on SDL's video.
    bool m_ownsWindow = false;
    TGlFunctions m_gl;
    // Textures hold a weak reference: they delete their GL object only while the context lives.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    GLuint m_framebuffer = 0;
    GLuint m_colorTexture = 0;
    int m_width = 0;
    int m_height = 0;
    int m_maxTextureSize = 0;
    GLuint m_boundTexture = 0;
    int m_boundWidth = 1;
    int m_boundHeight = 1;
    TBlendFactor m_source = TBlendFactor::SrcAlpha;
    TBlendFactor m_dest = TBlendFactor::InvSrcAlpha;
    bool m_linear = false;
    bool m_inScene = false;
};

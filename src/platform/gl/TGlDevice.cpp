#include "platform/gl/TGlDevice.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/common/WindowPictures.hpp"
#include "platform/gl/TGlTexture.hpp"

namespace {

// GL interpolates texture coordinates in single precision, so a pixel whose exact coordinate lies
// on a texel border (a glyph's or tile's first row and column, whose top-left corner sits on a
// pixel centre) comes out a rounding error short and takes the texel before it; the software
// device's exact floor takes the one at the border. Shifting every coordinate forward by this part
// of a texel settles those ties the exact way: it is at least four times the error seen with Mesa
// on textures up to 1024 texels, and half the least distance by which a 1:1 tile's pixel lands
// short of a border, 1 / (2 x width + 1) texel, on tiles up to 1024 texels wide.
constexpr double kTexelBias = 1.0 / 4096;

GLenum GlFactor(TBlendFactor factor) {
    switch (factor) {
        case TBlendFactor::Zero:
            return GL_ZERO;
        case TBlendFactor::One:
            return GL_ONE;
        case TBlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case TBlendFactor::InvSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case TBlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case TBlendFactor::InvSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case TBlendFactor::DestAlpha:
            return GL_DST_ALPHA;
        case TBlendFactor::InvDestAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case TBlendFactor::DestColor:
            return GL_DST_COLOR;
        case TBlendFactor::InvDestColor:
            return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

}  // namespace

std::unique_ptr<TGlDevice> TGlDevice::Create(SDL_Window* window, const TPresentParams& params) {
    if (!window)
        return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        return nullptr;
    std::unique_ptr<TGlDevice> device(new TGlDevice(window, context));
    if (SDL_GL_MakeCurrent(window, context) != 0 || !device->m_gl.Load())
        return nullptr;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device->m_maxTextureSize);
    // The fixed states of every draw: no depth, culling, lighting or dithering; texture x diffuse.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_DITHER);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (!device->Reset(params))
        return nullptr;
    TGlDevice* shown = device.get();
    SetWindowPictureShow(window, shown, [shown](const uint32_t* argb, int width, int height) {
        shown->ShowPicture(argb, width, height);
    });
    return device;
}

std::unique_ptr<TGlDevice> TGlDevice::CreateOffscreen(const TPresentParams& params) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, params.Width,
                                          params.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    std::unique_ptr<TGlDevice> device = window ? Create(window, params) : nullptr;
    if (!device) {
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    device->m_ownsWindow = true;
    return device;
}

TGlDevice::TGlDevice(SDL_Window* window, void* context) : m_window(window), m_context(context) {}

TGlDevice::~TGlDevice() {
    ClearWindowPictureShow(m_window, this);
    FreeBackBuffer();
    m_alive.reset();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_ownsWindow) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool TGlDevice::Reset(const TPresentParams& params) {
    const Uint32 mode = params.Windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(m_window, mode) != 0)
        return false;
    SDL_GL_SetSwapInterval(params.VSync ? 1 : 0);
    m_inScene = false;
    if (params.Width == m_width && params.Height == m_height && m_framebuffer)
        return true;
    FreeBackBuffer();
    return MakeBackBuffer(std::max(params.Width, 1), std::max(params.Height, 1));
}

bool TGlDevice::MakeBackBuffer(int width, int height) {
    glGenTextures(1, &m_colorTexture);
    glBindTexture(GL_TEXTURE_2D, m_colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_gl.GenFramebuffers(1, &m_framebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorTexture, 0);
    m_boundTexture = 0;
    glBindTexture(GL_TEXTURE_2D, 0);
    if (m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        FreeBackBuffer();
        return false;
    }
    m_width = width;
    m_height = height;
    BindBackBuffer();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void TGlDevice::FreeBackBuffer() {
    if (m_framebuffer)
        m_gl.DeleteFramebuffers(1, &m_framebuffer);
    if (m_colorTexture)
        glDeleteTextures(1, &m_colorTexture);
    m_framebuffer = 0;
    m_colorTexture = 0;
    m_width = 0;
    m_height = 0;
}

// Row y of the framebuffer is row y of the picture (GL's bottom row first), and a vertex at x lands
// at GL window coordinate x + 0.5, so that the device's integer pixel centres meet GL's.
void TGlDevice::BindBackBuffer() {
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.5, m_width - 0.5, -0.5, m_height - 0.5, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

std::shared_ptr<ITexture> TGlDevice::CreateTexture(int width, int height, TTextureFormat format,
                                                   const void* texels, int pitch) {
    if (width > m_maxTextureSize || height > m_maxTextureSize)
        return nullptr;
    return Upload(TSoftwareTexture::Create(width, height, format, texels, pitch));
}

std::shared_ptr<ITexture> TGlDevice::CreatePictureTexture(int width, int height, const uint32_t* words,
                                                          int pictureWidth, int pictureHeight) {
    if (width > m_maxTextureSize || height > m_maxTextureSize)
        return nullptr;
    return Upload(TSoftwareTexture::CreatePicture(width, height, words, pictureWidth, pictureHeight));
}

std::shared_ptr<ITexture> TGlDevice::Upload(std::shared_ptr<TSoftwareTexture> copy) {
    auto texture = TGlTexture::Create(std::move(copy), m_alive);
    // Creating bound the new texture; put back the one that draws.
    glBindTexture(GL_TEXTURE_2D, m_boundTexture);
    return texture;
}

void TGlDevice::SetTexture(const ITexture* texture) {
    m_boundTexture = texture ? static_cast<const TGlTexture*>(texture)->Name() : 0;
    glBindTexture(GL_TEXTURE_2D, m_boundTexture);
    if (!m_boundTexture)
        return;
    m_boundWidth = texture->Width();
    m_boundHeight = texture->Height();
    ApplyTextureFilter();
}

void TGlDevice::ApplyTextureFilter() {
    const GLint filter = m_linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The bias is in texture units, hence per texture; bilinear weights have no ties to settle and
    // would only be skewed by it.
    const double bias = m_linear ? 0 : kTexelBias;
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslated(bias / m_boundWidth, bias / m_boundHeight, 0);
    glMatrixMode(GL_MODELVIEW);
}

void TGlDevice::SetFiltering(bool linear) {
    m_linear = linear;
    if (m_boundTexture)
        ApplyTextureFilter();
}

void TGlDevice::SetSourceBlend(TBlendFactor factor) {
    m_source = factor;
    glBlendFunc(GlFactor(m_source), GlFactor(m_dest));
}

void TGlDevice::SetDestBlend(TBlendFactor factor) {
    m_dest = factor;
    glBlendFunc(GlFactor(m_source), GlFactor(m_dest));
}

void TGlDevice::Clear(uint32_t argb) {
    glClearColor(((argb >> 16) & 0xFF) / 255.f, ((argb >> 8) & 0xFF) / 255.f, (argb & 0xFF) / 255.f,
                 (argb >> 24) / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool TGlDevice::BeginScene() {
    if (m_inScene)
        return false;
    m_inScene = true;
    return true;
}

void TGlDevice::DrawTriangleFan(const TVertex* vertices, int count) {
    if (!m_inScene)
        return;
    if (m_boundTexture) {
        glEnable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < count; ++i) {
        const TVertex& v = vertices[i];
        glColor4ub(static_cast<GLubyte>(v.Diffuse >> 16), static_cast<GLubyte>(v.Diffuse >> 8),
                   static_cast<GLubyte>(v.Diffuse), static_cast<GLubyte>(v.Diffuse >> 24));
        glTexCoord2f(v.u, v.v);
        glVertex2f(v.x, v.y);
    }
    glEnd();
}

bool TGlDevice::ReadBackBuffer(std::vector<uint32_t>& pixels) {
    pixels.resize(static_cast<size_t>(m_width) * m_height);
    glReadPixels(0, 0, m_width, m_height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    return glGetError() == GL_NO_ERROR;
}

std::string TGlDevice::Renderer() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer ? renderer : "an unnamed renderer";
}

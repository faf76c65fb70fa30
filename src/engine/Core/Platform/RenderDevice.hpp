#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class IWindow;

// Texel formats, numbered like the classic 3D API format codes that the pixel collision test
// distinguishes (20-22 are read as 4-byte texels, 23-26 as 2-byte texels).
enum class TTextureFormat : int {
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
};

// Bytes per texel of a format as stored in a texture (R8G8B8 is stored as 4-byte words).
int BytesPerTexel(TTextureFormat format);

enum class TBlendFactor {
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
};

// One corner of a quad, already in screen pixels (pre-transformed): 28 bytes.
struct TVertex {
    float x = 0, y = 0, z = 0, rhw = 1;
    uint32_t Diffuse = 0xFFFFFFFF;  // 0xAARRGGBB
    float u = 0, v = 0;
};
static_assert(sizeof(TVertex) == 28);

// A texture: one full-size level of Width x Height texels. Textures are "managed": they survive a
// device reset, and their texels stay readable on the CPU for the pixel collision test.
class ITexture {
public:
    virtual ~ITexture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual TTextureFormat Format() const = 0;
    // Read-only view of the full-size level: row-major, Pitch() bytes per row, BytesPerTexel(Format())
    // bytes per texel, little-endian words (an A8R8G8B8 texel reads as 0xAARRGGBB). Valid while the
    // texture lives. nullptr when the texels cannot be read.
    virtual const uint8_t* Texels() const = 0;
    virtual int Pitch() const = 0;
};

enum class TDeviceState { Ok, Lost, NotReset, Error };

struct TPresentParams {
    int Width = 800;  // back buffer
    int Height = 600;
    bool Windowed = true;  // false: the desktop's full-screen mode, picture letterboxed
    bool VSync = false;
    int RefreshRate = 0;
    bool DepthBuffer = true;
    // Full-screen hints a host may map to its nearest facility: colour depth (16 or 32; 0 = the
    // desktop's format, as in a window), back-buffer count and a CPU-lockable back buffer.
    int BitsPerPixel = 0;
    int BackBufferCount = 1;
    bool LockableBackBuffer = false;
};

// The render device of the screen. Pixel rules shared by every implementation, so that frames can be
// compared pixel for pixel: pixel centres lie at integer coordinates; a triangle covers a pixel when
// the pixel's centre is inside, with the top-left fill convention on edges; textures are sampled at
// the nearest texel (or bilinearly when filtering is on); the output colour is texture x diffuse for
// colour and alpha; blending is (source x SrcFactor) + (destination x DestFactor) per channel. There
// is no alpha test and no depth test effect (every quad lies at z = 0).
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    [[nodiscard]] virtual TDeviceState TestCooperativeLevel() = 0;
    // Re-creates the back buffer (window / full-screen switch). Textures survive. false on failure.
    [[nodiscard]] virtual bool Reset(const TPresentParams& params) = 0;
    virtual int BackBufferWidth() const = 0;
    virtual int BackBufferHeight() const = 0;
    virtual int MaxTextureWidth() const = 0;

    // Creates a texture of width x height texels (powers of two are recommended; any size works) from
    // texels laid out as ITexture::Texels describes with the given pitch. nullptr on failure.
    [[nodiscard]] virtual std::shared_ptr<ITexture> CreateTexture(int width, int height,
                                                                  TTextureFormat format, const void* texels,
                                                                  int pitch) = 0;
    // The same for the usual texture of a picture: an A8R8G8B8 level of width x height texels whose
    // top-left pictureWidth x pictureHeight texels are the picture's 0xAARRGGBB words (pictureWidth per
    // row) and every other texel 0. A device that keeps only the picture's part never lays out the
    // whole level; the default lays it out and calls CreateTexture.
    [[nodiscard]] virtual std::shared_ptr<ITexture> CreatePictureTexture(int width, int height,
                                                                         const uint32_t* words,
                                                                         int pictureWidth, int pictureHeight);

    // Stage-0 texture; nullptr draws with the diffuse colour alone.
    virtual void SetTexture(const ITexture* texture) = 0;
    virtual void SetSourceBlend(TBlendFactor factor) = 0;
    virtual void SetDestBlend(TBlendFactor factor) = 0;
    virtual TBlendFactor SourceBlend() const = 0;
    virtual TBlendFactor DestBlend() const = 0;
    virtual void SetFiltering(bool linear) = 0;

    // Fills the whole back buffer with an 0xAARRGGBB colour.
    virtual void Clear(uint32_t argb) = 0;
    [[nodiscard]] virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    // Draws vertices 0..count-1 as a triangle fan (a quad is 4 vertices, two triangles).
    virtual void DrawTriangleFan(const TVertex* vertices, int count) = 0;
    // Shows the back buffer in the window (letterboxed); does nothing for a headless device.
    virtual void Present() = 0;

    // Copies the back buffer as 0xAARRGGBB words, row-major, BackBufferWidth x BackBufferHeight.
    [[nodiscard]] virtual bool ReadBackBuffer(std::vector<uint32_t>& pixels) = 0;
};

enum class TDeviceType { Hardware, Reference, Software };

// Makes render devices for a window. Hardware is OpenGL; Reference and Software are our own
// rasteriser. A headless graphics backend has no hardware device.
class IGraphics {
public:
    virtual ~IGraphics() = default;
    // window may be nullptr (offscreen). nullptr result when no such device can be made.
    [[nodiscard]] virtual std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                                      const TPresentParams& params) = 0;
    // The system's warning sound (the screen sounds it when it refuses a full-screen size). A host
    // without one does nothing.
    virtual void Beep() {}
};

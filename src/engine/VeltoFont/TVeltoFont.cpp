#include "engine/VeltoFont/TVeltoFont.hpp"

#include "engine/Core/Color.hpp"
#include "engine/Core/Platform/FontSystem.hpp"
#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"

namespace {

// The styles a system font takes; the bitmap font's extra bits (hard edges, fixed cells) are not ours.
constexpr int kStyleMask = FontStyle::Bold | FontStyle::Italic | FontStyle::Underline | FontStyle::StrikeOut;

}  // namespace

TVeltoFont::TVeltoFont(TComponent* owner) : TComponent(owner) {}

TVeltoFont::~TVeltoFont() {
    DeviceRelease();
}

TVeltoScreen* TVeltoFont::VeltoScreen() const {
    return m_screen ? m_screen : FindSibling<TVeltoScreen>();
}

void TVeltoFont::SetVeltoScreen(TVeltoScreen* screen) {
    if (screen == m_screen)
        return;
    // Texts painted for the old screen's device cannot be drawn on another one.
    m_cache.Clear();
    m_deviceFont.reset();
    m_screen = screen;
}

int TVeltoFont::PointsToPixels(int size) {
    // 96 pixels per inch, 72 points per inch, rounded to the nearest pixel.
    return size > 0 ? (size * 96 + 36) / 72 : 0;
}

bool TVeltoFont::SetFont(const std::string& name, int size, int style) {
    m_name = name;
    m_size = size;
    m_style = style;
    SetColor(0xFFFFFFFFu);
    DeviceRelease();
    DeviceInit();
    return true;
}

void TVeltoFont::SetColor(uint32_t argb) {
    Color = argb;
    Red = static_cast<uint8_t>(argb >> 16);
    Blue = static_cast<uint8_t>(argb);
    Green = static_cast<uint8_t>(argb >> 8);
    Alpha = static_cast<uint8_t>(argb >> 24);
}

void TVeltoFont::DeviceInit() {
    IFontSystem* fonts = Host().Fonts;
    if (!fonts)
        return;
    m_measureFont = fonts->CreateFont({m_name, PointsToPixels(m_size), m_style & kStyleMask});
    TVeltoScreen* screen = VeltoScreen();
    if (m_measureFont && screen && screen->Device())
        m_deviceFont = screen->DeviceRef();
}

void TVeltoFont::DeviceRelease() {
    m_cache.Clear();
    m_deviceFont.reset();
    m_measureFont.reset();
}

void TVeltoFont::TextOut(int x, int y, const std::string& text) {
    TextOutColor(x, y, text, Red, Green, Blue, Alpha);
}

void TVeltoFont::TextOutColor(int x, int y, const std::string& text, uint8_t red, uint8_t green, uint8_t blue,
                              uint8_t alpha) {
    IRenderDevice* device = DrawingDevice();
    if (!device)
        return;
    if (const TTextTextureCache::TEntry* entry = m_cache.Find(text, *m_measureFont, *device))
        DrawEntry(*device, *entry, x, y, MakeARGB(red, green, blue, alpha));
}

void TVeltoFont::TextOutOutlined(int x, int y, const std::string& text, uint32_t outline, int spread) {
    IRenderDevice* device = DrawingDevice();
    if (!device)
        return;
    if (const TTextTextureCache::TEntry* rim = m_cache.Find(text, *m_measureFont, *device, spread))
        DrawEntry(*device, *rim, x, y, outline);
    TextOut(x, y, text);
}

IRenderDevice* TVeltoFont::DrawingDevice() const {
    // Only the device the font was made for draws: after a reset the screen rebuilds the font.
    TVeltoScreen* screen = VeltoScreen();
    if (!m_deviceFont || !m_measureFont || !screen || screen->Device() != m_deviceFont.get())
        return nullptr;
    return m_deviceFont.get();
}

void TVeltoFont::DrawEntry(IRenderDevice& device, const TTextTextureCache::TEntry& entry, int x, int y,
                           uint32_t color) {
    // Corners half a pixel up and left of the pixel grid put texel centres on pixel centres, so
    // the text arrives unscaled and unfiltered. The vertices skip the screen: no view transform and
    // no screen colour.
    const float left = static_cast<float>(x - entry.LeftPad) - 0.5f,
                top = static_cast<float>(y - entry.TopPad) - 0.5f;
    const float right = left + static_cast<float>(entry.Width),
                bottom = top + static_cast<float>(entry.Height);
    const float u = static_cast<float>(entry.Width) / static_cast<float>(entry.Texture->Width());
    const float v = static_cast<float>(entry.Height) / static_cast<float>(entry.Texture->Height());
    const TVertex quad[4] = {{left, top, 0, 1, color, 0, 0},
                             {right, top, 0, 1, color, u, 0},
                             {right, bottom, 0, 1, color, u, v},
                             {left, bottom, 0, 1, color, 0, v}};

    // The screen remembers its blend mode and skips setting it again, so the factors it set must be
    // back in place once the text is drawn.
    const TBlendFactor source = device.SourceBlend(), dest = device.DestBlend();
    device.SetSourceBlend(TBlendFactor::SrcAlpha);
    device.SetDestBlend(TBlendFactor::InvSrcAlpha);
    device.SetTexture(entry.Texture.get());
    device.DrawTriangleFan(quad, 4);
    // Unbound, so that a cached text dropped later never stays bound to the device.
    device.SetTexture(nullptr);
    device.SetSourceBlend(source);
    device.SetDestBlend(dest);
}

int TVeltoFont::TextWidth(const std::string& text) const {
    return m_measureFont ? m_measureFont->Extent(text).Width : 0;
}

std::string TVeltoFont::FamilyName() const {
    return m_measureFont ? m_measureFont->FamilyName() : std::string();
}

// The draw family of TImageListItem: every variant builds the four corners and colours of one quad
// and hands them to DrawCorners.
#include "engine/Core/Color.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoRenderer/TVeltoRenderer.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"

// The quad, in its fixed order of steps.
void TImageListItem::DrawCorners(int X, int Y, int TopRightX, int TopRightY, int BottomRightX,
                                 int BottomRightY, int BottomLeftX, int BottomLeftY, float Angle,
                                 float CenterX, float CenterY, float ScaleX, float ScaleY,
                                 uint32_t ColorTopLeft, uint32_t ColorTopRight, uint32_t ColorBottomRight,
                                 uint32_t ColorBottomLeft, bool Flip, bool Mirror, int PatternIndex,
                                 int BlendMode) {
    TVeltoScreen* screen = ImageList() ? ImageList()->VeltoScreen() : nullptr;
    const bool wholePicture = PatternIndex < 0;
    // Nothing to draw from: no texture, no renderer, or a tile larger than the picture.
    if (!Texture() || !m_renderer || !screen)
        return;
    if (!wholePicture && (m_tileRows <= 0 || m_tileColumns <= 0))
        return;

    // A scale of 0 means 1.
    if (ScaleY == 0)
        ScaleY = 1;
    if (ScaleX == 0)
        ScaleX = 1;
    // Blend mode (-1 keeps the current one).
    if (BlendMode != -1)
        screen->SetBlendMode(BlendMode);
    // 3, 4. Colours, mirror and flip.
    m_renderer->SetColors(ColorTopLeft, ColorTopRight, ColorBottomRight, ColorBottomLeft);
    m_renderer->SetMirror(Mirror);
    m_renderer->SetFlip(Flip);
    // Texture coordinates of the tile (clamped to the last tile) or of the whole picture.
    double left = 0, top = 0, right, bottom;
    if (!wholePicture) {
        const int count = m_tileRows * m_tileColumns;
        if (PatternIndex >= count)
            PatternIndex = count - 1;
        const int column = PatternIndex % m_tileColumns;
        const int row = PatternIndex / m_tileColumns;
        left = static_cast<double>(column * m_tileWidth) / m_textureWidth;
        right = static_cast<double>(column * m_tileWidth + m_tileWidth) / m_textureWidth;
        top = static_cast<double>(row * m_tileHeight) / m_textureHeight;
        bottom = static_cast<double>(row * m_tileHeight + m_tileHeight) / m_textureHeight;
    } else {
        right = static_cast<double>(m_imageWidth) / m_textureWidth;
        bottom = static_cast<double>(m_imageHeight) / m_textureHeight;
    }
    const auto l = static_cast<float>(left), t = static_cast<float>(top);
    const auto r = static_cast<float>(right), b = static_cast<float>(bottom);
    m_renderer->SetTexCoords({l, t}, {r, t}, {r, b}, {l, b});
    // Texture.
    m_renderer->SetTexture(m_texture.get());
    // Corners: the left and top edges move out by half a pixel, the right and bottom edges stay.
    // The renderer adds half a pixel to the right and bottom corners, so it gets them half a pixel in.
    const auto f = [](int v) { return static_cast<float>(v); };
    m_renderer->SetPositions({f(X) - 0.5f, f(Y) - 0.5f}, {f(TopRightX) - 0.5f, f(TopRightY) - 0.5f},
                             {f(BottomRightX) - 0.5f, f(BottomRightY) - 0.5f},
                             {f(BottomLeftX) - 0.5f, f(BottomLeftY) - 0.5f});
    // Centre of rotation and scaling, a fraction of the tile (or picture) size.
    const int sizeX = wholePicture ? m_imageWidth : m_tileWidth;
    const int sizeY = wholePicture ? m_imageHeight : m_tileHeight;
    const auto cx = static_cast<float>(X + sizeX * static_cast<double>(CenterX));
    const auto cy = static_cast<float>(Y + sizeY * static_cast<double>(CenterY));
    // 9, 10. Rotate, scale, draw.
    m_renderer->RotateScale(cx, cy, Angle, ScaleX, ScaleY);
    m_renderer->DrawQuad();
}

void TImageListItem::DrawColors(int X, int Y, float Angle, float CenterX, float CenterY, float ScaleX,
                                float ScaleY, uint32_t Color1, uint32_t Color2, uint32_t Color3,
                                uint32_t Color4, bool Flip, bool Mirror, int PatternIndex, int BlendMode) {
    DrawCorners(X, Y, X + m_tileWidth, Y, X + m_tileWidth, Y + m_tileHeight, X, Y + m_tileHeight, Angle,
                CenterX, CenterY, ScaleX, ScaleY, Color1, Color2, Color3, Color4, Flip, Mirror, PatternIndex,
                BlendMode);
}

void TImageListItem::DrawEx(int X, int Y, float Angle, float CenterX, float CenterY, float ScaleX,
                            float ScaleY, uint32_t Color, bool Flip, bool Mirror, int PatternIndex,
                            int BlendMode) {
    DrawColors(X, Y, Angle, CenterX, CenterY, ScaleX, ScaleY, Color, Color, Color, Color, Flip, Mirror,
               PatternIndex, BlendMode);
}

void TImageListItem::DrawPattern(int X, int Y, int PatternIndex) {
    DrawEx(X, Y, 0, 0, 0, 1, 1, 0xFFFFFFFFu, false, false, PatternIndex, 0);
}

void TImageListItem::DrawAlpha(int X, int Y, float Angle, float CenterX, float CenterY, float ScaleX,
                               float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                               bool Additive, int PatternIndex, int BlendMode) {
    TVeltoScreen* screen = ImageList() ? ImageList()->VeltoScreen() : nullptr;
    if (!Texture() || !m_renderer || !screen || !screen->Device())
        return;
    // Set on the device behind the screen's back: the screen's blend-mode cache does not know it, so
    // it stays until a different mode is applied.
    screen->Device()->SetDestBlend(Additive ? TBlendFactor::One : TBlendFactor::InvSrcAlpha);
    DrawEx(X, Y, Angle, CenterX, CenterY, ScaleX, ScaleY, MakeARGB(Red, Green, Blue, Alpha), false, false,
           PatternIndex, BlendMode);
}

void TImageListItem::DrawStretch(int Left, int Top, int Right, int Bottom, int OffsetX, int OffsetY,
                                 float Angle, float CenterX, float CenterY, float ScaleX, float ScaleY,
                                 uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha, bool Flip,
                                 bool Mirror, int PatternIndex, int BlendMode) {
    const uint32_t color = MakeARGB(Red, Green, Blue, Alpha);
    const int l = Left + OffsetX, t = Top + OffsetY, r = Right + OffsetX, b = Bottom + OffsetY;
    DrawCorners(l, t, r, t, r, b, l, b, Angle, CenterX, CenterY, ScaleX, ScaleY, color, color, color, color,
                Flip, Mirror, PatternIndex, BlendMode);
}

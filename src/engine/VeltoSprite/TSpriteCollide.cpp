// Collision of two sprites: box overlap, confirmed by the pictures' solid pixels when both ask for it.
#include <algorithm>
#include <cstring>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "engine/VeltoSprite/TSprite.hpp"

namespace {

// Where one sprite's scan starts in its texture and which way it walks.
struct TScan {
    const uint8_t* Texels = nullptr;
    int Pitch = 0;
    int TextureWidth = 0;
    int TextureHeight = 0;
    int Column = 0, ColumnStep = 1;
    int Row = 0, RowStep = 1;
};

TScan StartOf(const TSprite& s, const TSpriteRect& r, const ITexture& texture) {
    const TSpriteRect& b = s.Bounds();
    const int dx = r.Left - b.Left, dy = r.Top - b.Top;
    const int w = b.Right - b.Left, h = b.Bottom - b.Top;
    TScan scan;
    scan.Texels = texture.Texels();
    scan.Pitch = texture.Pitch();
    scan.TextureWidth = texture.Width();
    scan.TextureHeight = texture.Height();
    scan.Column = (s.Mirror ? w - dx - 1 : dx + 1) + s.FrameLeft();
    scan.ColumnStep = s.Mirror ? -1 : 1;
    scan.Row = (s.Flip ? h - dy - 1 : dy + 1) + s.FrameTop();
    scan.RowStep = s.Flip ? -1 : 1;
    return scan;
}

// A texel is solid when its whole word is non-zero; texels outside the texture count as empty.
bool Solid(const TScan& s, int row, int column, int texelBytes) {
    if (row < 0 || row >= s.TextureHeight || column < 0 || column >= s.TextureWidth)
        return false;
    const uint8_t* at = s.Texels + static_cast<ptrdiff_t>(row) * s.Pitch + column * texelBytes;
    if (texelBytes == 4) {
        uint32_t word;
        std::memcpy(&word, at, 4);
        return word != 0;
    }
    return (at[0] | at[1]) != 0;
}

}  // namespace

void TSprite::Collide(TSprite& other) {
    TSprite& a = *this;
    TSprite& b = other;
    if (!a.Collidable || !b.Collidable || a.m_dead || b.m_dead)
        return;
    const TSpriteRect r{std::max(a.m_bounds.Left, b.m_bounds.Left), std::max(a.m_bounds.Top, b.m_bounds.Top),
                        std::min(a.m_bounds.Right, b.m_bounds.Right),
                        std::min(a.m_bounds.Bottom, b.m_bounds.Bottom)};
    // Boxes that only touch do not intersect.
    if (!(r.Left < r.Right && r.Top < r.Bottom))
        return;
    if ((a.PixelCheck && b.PixelCheck) || a.PixelOnly || b.PixelOnly) {
        int hitXA = 0, hitYA = 0, hitXB = 0, hitYB = 0;
        if (!PixelTest(b, r, hitXA, hitYA, hitXB, hitYB))
            return;
        // Both handlers run, even when the first kills a sprite.
        a.OnCollision(b, hitXA, hitYA);
        b.OnCollision(a, hitXB, hitYB);
    } else {
        a.OnCollision(b, 0, 0);
        b.OnCollision(a, 0, 0);
    }
}

// The pixel test of this sprite (A) and b over their box intersection r. The scan covers one row and
// one column fewer than r and starts one texel in, so an intersection under 2 pixels never hits.
bool TSprite::PixelTest(TSprite& b, const TSpriteRect& r, int& hitXA, int& hitYA, int& hitXB, int& hitYB) {
    TSprite& a = *this;
    // A PixelOnly sprite whose partner has no pixel mask never collides.
    if (!a.PixelCheck || !b.PixelCheck)
        return false;
    const ITexture* textureA = a.m_image ? a.m_image->Texture() : nullptr;
    const ITexture* textureB = b.m_image ? b.m_image->Texture() : nullptr;
    if (!textureA || !textureB)
        return false;
    // Pictures stored in different texel formats cannot be compared: they count as touching, with the
    // hit points of a box contact.
    if (textureA->Format() != textureB->Format()) {
        hitXA = hitYA = hitXB = hitYB = 0;
        return true;
    }
    if (!textureA->Texels() || !textureB->Texels())
        return false;
    const int texelBytes = BytesPerTexel(textureA->Format());

    const TScan scanA = StartOf(a, r, *textureA);
    const TScan scanB = StartOf(b, r, *textureB);
    for (int j = 0; r.Top + j <= r.Bottom - 2; ++j) {
        const int rowA = scanA.Row + j * scanA.RowStep;
        const int rowB = scanB.Row + j * scanB.RowStep;
        for (int k = 0; r.Left + k <= r.Right - 2; ++k) {
            if (!Solid(scanA, rowA, scanA.Column + k * scanA.ColumnStep, texelBytes))
                continue;
            if (!Solid(scanB, rowB, scanB.Column + k * scanB.ColumnStep, texelBytes))
                continue;
            const int x = r.Left + k, y = r.Top + j;
            hitXA = x - a.m_bounds.Left;
            hitYA = y - a.m_bounds.Top;
            hitXB = x - b.m_bounds.Left;
            hitYB = y - b.m_bounds.Top;
            return true;
        }
    }
    return false;
}

/*
 * Implements the sprite base: a sprite joins its engine's Z-ordered list when built and leaves
 * that list and the dead list when destroyed. The setters keep derived state in step: corners,
 * rounded box and middle from position and size, tile offsets from the frame, and four corner
 * colours from the components. Draw turns the position into screen coordinates, culls against the
 * engine's draw area and hands the tile to the image.
 */
#include "engine/VeltoSprite/TSprite.hpp"

#include <algorithm>
#include <cassert>

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/Rounding.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"

TSprite::TSprite(TVeltoSprite& engine) : m_engine(engine) {
    m_engine.AddSprite(this);
}

TSprite::~TSprite() {
    m_engine.RemoveSprite(this);
    // FreeDead deletes the last dead entry until the list is empty, so a sprite must leave that
    // list when it is destroyed, including when it is deleted directly.
    auto& dead = m_engine.m_deadList;
    dead.erase(std::remove(dead.begin(), dead.end(), this), dead.end());
}

// The tile grid of the bound image, by integer division. A picture whose texture is not built yet
// has no grid (no columns).
TSprite::TTileGrid TSprite::Grid() const {
    TTileGrid grid;
    if (!m_image || m_image->TileWidth() <= 0 || m_image->TileHeight() <= 0)
        return grid;
    grid.Columns = m_image->ImageWidth() / m_image->TileWidth();
    grid.Count = grid.Columns * (m_image->ImageHeight() / m_image->TileHeight());
    return grid;
}

void TSprite::GetFrameRect(TSpriteRect& rect) {
    assert(m_image);
    const TTileGrid grid = Grid();
    if (m_frame < 0)
        m_frame = 0;
    if (m_frame >= grid.Count)
        m_frame = grid.Count - 1;
    // One column at least avoids dividing by zero without a grid. Example: a 256x128 image of
    // 64x64 tiles has 4 columns and 8 tiles; frame 5 gives Left 64, Top 64.
    const int columns = std::max(grid.Columns, 1);
    rect.Left = (m_frame % columns) * m_image->TileWidth();
    rect.Right = rect.Left + m_image->TileWidth();
    rect.Top = (m_frame / columns) * m_image->TileHeight();
    rect.Bottom = rect.Top + m_image->TileHeight();
}

void TSprite::RebuildColors() {
    // Only each component's low byte is used. Example: alpha 255, red 255, green 128, blue 0 give
    // 0xFFFF8000.
    const uint32_t color = (static_cast<uint32_t>(m_alpha & 0xFF) << 24) | ((m_red & 0xFF) << 16) |
                           ((m_green & 0xFF) << 8) | (m_blue & 0xFF);
    Color1 = Color2 = Color3 = Color4 = color;
}

void TSprite::SetRed(int value) {
    m_red = value;
    RebuildColors();
}

void TSprite::SetGreen(int value) {
    m_green = value;
    RebuildColors();
}

void TSprite::SetBlue(int value) {
    m_blue = value;
    RebuildColors();
}

void TSprite::SetAlpha(int value) {
    m_alpha = value;
    RebuildColors();
}

// The offsets keep the requested number's tile; only Frame is clamped, to the count itself (an
// animation that reaches its count is over).
void TSprite::SetFrame(int value) {
    m_frame = value;
    const TTileGrid grid = Grid();
    if (grid.Columns <= 0)
        return;
    // Example with 4 columns and 8 tiles of 64x64: value 10 gives offsets 128, 128 from row 2, and
    // Frame becomes 8.
    m_frameLeft = (value % grid.Columns) * m_image->TileWidth();
    m_frameTop = (value / grid.Columns) * m_image->TileHeight();
    if (value > grid.Count)
        m_frame = grid.Count;
}

void TSprite::SetX(float value) {
    m_x = value;
    X2 = value + static_cast<float>(m_width);
    X3 = X2;
    X4 = value;
    // Example: x 10.25 and width 32 give box Left 10, Right 42 and MidX 26.25.
    m_bounds.Left = RoundHalfAway(m_x);
    m_bounds.Right = RoundHalfAway(m_x) + m_width;
    MidX = static_cast<float>(m_width / 2.0 + m_x);
}

void TSprite::SetY(float value) {
    m_y = value;
    Y2 = value;
    Y3 = value + static_cast<float>(m_height);
    Y4 = Y3;
    m_bounds.Top = RoundHalfAway(m_y);
    m_bounds.Bottom = RoundHalfAway(m_y) + m_height;
    MidY = static_cast<float>(m_height / 2.0 + m_y);
}

void TSprite::SetZ(int value) {
    if (value == m_z)
        return;
    m_z = value;
    // Re-inserting places it by the engine's binary search, ahead of any sprites with the same Z;
    // the early return keeps an unchanged Z in place.
    m_engine.RemoveSprite(this);
    m_engine.AddSprite(this);
}

void TSprite::SetImage(TImageListItem* item) {
    assert(item);
    m_image = item;
    m_width = item->TileWidth();
    m_height = item->TileHeight();
    m_bounds.Right = m_bounds.Left + m_width;
    m_bounds.Bottom = m_bounds.Top + m_height;
    // SetX and SetY rebuild the corners, box and middle with the new tile size.
    SetX(m_x);
    SetY(m_y);
}

void TSprite::SetWidth(int value) {
    m_width = value;
    // Only the box follows; corners and middle keep the old width until the next SetX.
    m_bounds.Right = m_bounds.Left + value;
}

void TSprite::SetHeight(int value) {
    m_height = value;
    m_bounds.Bottom = m_bounds.Top + value;
}

// In the fixed order: the setters run where they refresh derived values, the rest is copied.
void TSprite::Assign(const TSprite& source) {
    assert(source.m_image);
    SetName(source.m_name);
    m_x = source.m_x, m_y = source.m_y;
    X2 = source.X2, Y2 = source.Y2, X3 = source.X3, Y3 = source.Y3, X4 = source.X4, Y4 = source.Y4;
    SetZ(source.m_z);
    SetRed(source.m_red);
    SetGreen(source.m_green);
    SetBlue(source.m_blue);
    SetAlpha(source.m_alpha);
    // Copied after the colour setters so that source's separate corner colours replace the uniform
    // colour they rebuilt.
    Color1 = source.Color1, Color2 = source.Color2, Color3 = source.Color3, Color4 = source.Color4;
    // SetFrame runs before SetImage, so its offsets come from this sprite's previous image; with
    // no image, only the number is stored.
    SetFrame(source.m_frame);
    Collidable = source.Collidable;
    PixelCheck = source.PixelCheck;
    PixelOnly = source.PixelOnly;
    Angle = source.Angle;
    // SetImage resets Width and Height to the tile size and recomputes the corners from the copied
    // position, replacing the copied X2 to Y4.
    SetImage(source.m_image);
    ScaleX = source.ScaleX, ScaleY = source.ScaleY;
    DrawOffsetX = source.DrawOffsetX, DrawOffsetY = source.DrawOffsetY;
    RotationCenterX = source.RotationCenterX, RotationCenterY = source.RotationCenterY;
    Flip = source.Flip;
    Mirror = source.Mirror;
    DrawMode = source.DrawMode;
    Visible = source.Visible;
    ScreenFixed = source.ScreenFixed;
}

void TSprite::Kill() {
    if (m_dead)
        return;
    m_dead = true;
    m_engine.m_deadList.push_back(this);
}

void TSprite::Draw() {
    if (!Visible || !m_image)
        return;
    if (!m_image->Attached()) {
        // A screen whose device is being reset (or whose reset failed) has taken the renderer away:
        // the sprite shows again once a reset succeeds, and the screen has told the player already.
        if (m_image->HasScreen())
            return;
        // Without a screen the picture can never be drawn: asked on every frame, the answer does not
        // matter.
        if (IApplication* app = m_engine.Host().App)
            app->MessageBox("No VeltoImageList assigned to sprite!", "Error", TMsgButtons::OKCancel);
        return;
    }
    // Draw offsets are added before rounding; sprites that are not screen-fixed then lose the
    // engine's camera offset.
    int sx = RoundHalfAway(static_cast<double>(m_x) + DrawOffsetX);
    int sy = RoundHalfAway(static_cast<double>(m_y) + DrawOffsetY);
    if (!ScreenFixed) {
        sx = RoundHalfAway(sx - static_cast<double>(m_engine.WorldX));
        sy = RoundHalfAway(sy - static_cast<double>(m_engine.WorldY));
    }
    const TVeltoSprite& e = m_engine;
    // A draw area of all zeros turns culling off. Example: with an area from 0 to 640, a sprite at
    // sx -40 with width 32 ends at -8, left of 0, so it is skipped.
    const bool cull = e.DrawAreaX1 != 0 || e.DrawAreaY1 != 0 || e.DrawAreaX2 != 0 || e.DrawAreaY2 != 0;
    if (cull && !(e.DrawAreaX1 <= sx + m_width && sx <= e.DrawAreaX2 && e.DrawAreaY1 <= sy + m_height &&
                  sy <= e.DrawAreaY2))
        return;
    m_image->DrawColors(sx, sy, Angle, RotationCenterX, RotationCenterY, ScaleX, ScaleY, Color1, Color2,
                        Color3, Color4, Flip, Mirror, m_frame, DrawMode);
}

/*
 * Draws text from a sheet of equal cells held in an image-list item. SetCharacters maps each byte
 * code to the index of its first occurrence in the character set. SetVeltoImageIndex gives each of
 * the 256 entries a cell size and a texture-space rectangle. TextOutEx walks the text and advances
 * a pen, sending one quad per glyph through the renderer. TextWidth and TextHeight measure with
 * the same maps. DeviceInit rebuilds both maps once the screen has a device.
 */
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"

#include <algorithm>

#include "engine/Core/Color.hpp"
#include "engine/Core/Rounding.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"

namespace {

constexpr uint8_t kSpace = 32;
constexpr uint8_t kCarriageReturn = 13;

// The image list's size rule for a texture that is not built yet: powers of two from 2 up.
int PowerOfTwoTextureSide(int pictureSide) {
    // Starts at 2, so a side of 0 or 1 still gets 2; a side of 100 doubles through 64 and returns
    // 128.
    int side = 2;
    while (side < pictureSide)
        side *= 2;
    return side;
}

}  // namespace

TVeltoBitmapFont::TVeltoBitmapFont(TComponent* owner) : TComponent(owner) {
    // An empty string selects DefaultCharacters, so a new font maps codes 32 to 126 before any
    // sheet is set.
    SetCharacters("");
    PackColors();
}

TVeltoBitmapFont::~TVeltoBitmapFont() = default;

TVeltoScreen* TVeltoBitmapFont::VeltoScreen() const {
    return m_screen ? m_screen : FindSibling<TVeltoScreen>();
}

std::string TVeltoBitmapFont::DefaultCharacters() {
    std::string set;
    for (int code = 32; code <= 126; ++code)
        set.push_back(static_cast<char>(code));
    return set;
}

void TVeltoBitmapFont::SetCharacters(const std::string& characters) {
    m_characters = characters.empty() ? DefaultCharacters() : characters;
    // Codes absent from the set stay -1, which HasGlyph rejects, so they draw nothing and add no
    // width.
    m_charMap.fill(-1);
    // From the last to the first, so that a repeated character keeps its first position.
    for (int i = static_cast<int>(m_characters.size()) - 1; i >= 0; --i) {
        // For "ABA", code A is written with 2 and then with 0, so it ends at 0.
        m_charMap[static_cast<uint8_t>(m_characters[static_cast<size_t>(i)])] = i;
    }
    // A space missing from the set borrows entry 0, so spaces still advance the pen by a cell;
    // TextOutEx never draws a quad for code 32.
    if (m_charMap[kSpace] == -1)
        m_charMap[kSpace] = 0;
}

void TVeltoBitmapFont::SetVeltoImageList(TVeltoImageList* imageList) {
    if (imageList == m_imageList)
        return;
    m_imageList = imageList;
    if (m_imageList)
        SetVeltoImageIndex(m_imageIndex);
}

void TVeltoBitmapFont::SetVeltoImageIndex(int index) {
    // A negative index is ignored and the previous one stays; an index the list lacks is stored,
    // but leaves the maps unchanged until a later call finds it.
    if (index < 0)
        return;
    m_imageIndex = index;
    const TImageListItem* sheet = m_imageList ? m_imageList->ImageList().ItemOrNull(index) : nullptr;
    if (!sheet)
        return;
    const TImageListItem& item = *sheet;

    // From here DrawTexture returns the sheet item's texture instead of the font's own, which is
    // released.
    m_ownTexture = false;
    m_fontName = item.Name();
    m_textureScale = 1;
    m_texture.reset();
    m_cellWidth = item.TileWidth();
    m_cellHeight = item.TileHeight();
    // Before its texture is built an item of a data file knows only its picture.
    const int imageWidth = item.ImageWidth() > 0 ? item.ImageWidth() : item.Picture().Width();
    const int imageHeight = item.ImageHeight() > 0 ? item.ImageHeight() : item.Picture().Height();
    // Rects are fractions of the texture, not of the image, since the texture may be larger: a
    // 100-pixel-wide sheet maps onto a 128-wide texture.
    const double texWidth = item.TextureWidth() > 0 ? item.TextureWidth() : PowerOfTwoTextureSide(imageWidth);
    const double texHeight =
        item.TextureHeight() > 0 ? item.TextureHeight() : PowerOfTwoTextureSide(imageHeight);

    const int columns = m_cellWidth > 0 ? imageWidth / m_cellWidth : 0;
    const int rows = m_cellHeight > 0 ? imageHeight / m_cellHeight : 0;
    for (int i = 0; i < 256; ++i) {
        m_glyphSizes[static_cast<size_t>(i)] = {m_cellWidth, m_cellHeight};
        // An entry past the last tile takes the cell just after it.
        const int tile = std::min(i, columns * rows);
        const int left = columns > 0 ? (tile % columns) * m_cellWidth : 0;
        const int top = columns > 0 ? (tile / columns) * m_cellHeight : 0;
        // With 16 x 16 cells and 10 columns on a 256 x 128 texture, tile 11 has left 16 and top
        // 16, giving the rect 0.0625, 0.125, 0.125, 0.25.
        m_glyphRects[static_cast<size_t>(i)] = {static_cast<float>(left / texWidth),
                                                static_cast<float>(top / texHeight),
                                                static_cast<float>((left + m_cellWidth) / texWidth),
                                                static_cast<float>((top + m_cellHeight) / texHeight)};
    }
}

void TVeltoBitmapFont::PackColors() {
    // Every entry of m_colors gets the same ARGB word, and each channel setter repacks it.
    m_colors.fill(MakeARGB(m_red, m_green, m_blue, m_alpha));
}

void TVeltoBitmapFont::SetRed(int value) {
    m_red = value;
    PackColors();
}

void TVeltoBitmapFont::SetGreen(int value) {
    m_green = value;
    PackColors();
}

void TVeltoBitmapFont::SetBlue(int value) {
    m_blue = value;
    PackColors();
}

void TVeltoBitmapFont::SetAlpha(int value) {
    m_alpha = value;
    PackColors();
}

void TVeltoBitmapFont::DeviceInit() {
    TVeltoScreen* screen = VeltoScreen();
    if (!screen)
        return;
    m_renderer.AttachScreen(screen);
    if (!screen->Device())
        return;
    m_device = screen->DeviceRef();
    m_ownTexture = false;
    SetVeltoImageIndex(m_imageIndex);
    SetCharacters(m_characters);
    // Without an image list, the font falls back to CreateFromSystemFont with Arial and the
    // default characters.
    if (!m_imageList)
        CreateFromSystemFont("Arial", DefaultCharacters(), 12, 1);
}

bool TVeltoBitmapFont::HasGlyph(uint8_t code, int entry) const {
    if (entry < 0 || entry > 255)
        return false;
    // In system-font mode every code maps to itself, but only the painted ones have glyphs.
    return !m_ownTexture || m_onSheet[code];
}

const ITexture* TVeltoBitmapFont::DrawTexture() const {
    if (m_ownTexture)
        return m_texture.get();
    // Sheet mode looks the item up on every draw, so a removed item, or one whose texture is not
    // built, gives null and the draw does nothing.
    const TImageListItem* sheet = m_imageList ? m_imageList->ImageList().ItemOrNull(m_imageIndex) : nullptr;
    return sheet ? sheet->Texture() : nullptr;
}

// The steps of a text draw, in order; see the header for the contract.
void TVeltoBitmapFont::TextOutEx(int x, int y, float angle, float scaleX, float scaleY, uint32_t colorTopLeft,
                                 uint32_t colorTopRight, uint32_t colorBottomRight, uint32_t colorBottomLeft,
                                 const std::string& text, int blendMode) {
    // 1. The glyph texture; an image item that is gone or not built yet has nothing to draw.
    const ITexture* texture = DrawTexture();
    TVeltoScreen* screen = VeltoScreen();
    if (!texture || !screen)
        return;
    m_renderer.SetTexture(texture);

    // 2. The pen. Centring counts characters, not measured widths, and lifts by a quarter cell.
    float penX = static_cast<float>(x), penY = static_cast<float>(y);
    if (m_positionMode == TPositionMode::pmCenter) {
        // For example, "Hello" with 16 x 16 cells at (100, 50) starts the pen at (60, 46).
        penX = static_cast<float>(x - RoundHalfEven(static_cast<double>(text.size()) * 0.5 * m_cellWidth));
        penY = static_cast<float>(y - RoundHalfEven(m_cellHeight * 0.25));
    }

    // 3. The blend mode.
    if (blendMode != -1)
        screen->SetBlendMode(blendMode);

    // 4. One quad per character.
    const float centerX = static_cast<float>(x) + m_centerX, centerY = static_cast<float>(y) + m_centerY;
    for (char ch : text) {
        const auto code = static_cast<uint8_t>(ch);
        const int entry = m_charMap[code];
        // A carriage return moves the pen down one line and back to x, without the centring
        // offset. It then still goes through the glyph path like any other code.
        if (code == kCarriageReturn) {
            penY += static_cast<float>(m_cellHeight + m_lineSpace);
            penX = static_cast<float>(x);
        }
        if (!HasGlyph(code, entry))
            continue;
        const TGlyphSize& size = m_glyphSizes[static_cast<size_t>(entry)];
        if (code != kSpace) {
            const auto w = static_cast<float>(size.Width), h = static_cast<float>(size.Height);
            const TGlyphRect& r = m_glyphRects[static_cast<size_t>(entry)];
            m_renderer.SetPositions({penX, penY}, {penX + w, penY}, {penX + w, penY + h}, {penX, penY + h});
            m_renderer.SetColors(colorTopLeft, colorTopRight, colorBottomRight, colorBottomLeft);
            m_renderer.SetTexCoords({r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom},
                                    {r.Left, r.Bottom});
            // Each glyph turns about its own centre by m_charRotation, then turns and scales with
            // the whole string about (x, y) plus m_centerX, m_centerY.
            m_renderer.Rotate(penX + w * 0.5f, penY + h * 0.5f, m_charRotation);
            m_renderer.RotateScale(centerX, centerY, angle, scaleX, scaleY);
            m_renderer.DrawQuad();
        }
        penX += static_cast<float>(size.Width + m_spacing);
    }
}

void TVeltoBitmapFont::TextOut(int x, int y, float angle, float scaleX, float scaleY, uint32_t color,
                               const std::string& text, int blendMode) {
    TextOutEx(x, y, angle, scaleX, scaleY, color, color, color, color, text, blendMode);
}

int TVeltoBitmapFont::TextWidth(const std::string& text) const {
    int width = 0;
    for (char ch : text) {
        const auto code = static_cast<uint8_t>(ch);
        const int entry = m_charMap[code];
        if (HasGlyph(code, entry))
            width += RoundHalfEven(m_glyphSizes[static_cast<size_t>(entry)].Width * m_scaleX);
    }
    // The width sums the scaled cell widths without m_spacing, and empty or glyphless text
    // measures 1 rather than 0.
    return width == 0 ? 1 : width;
}

int TVeltoBitmapFont::TextHeight() const {
    // The same floor applies here: a cell 16 high at m_scaleY 0.02 rounds to 0 and reports 1.
    const int height = RoundHalfEven(m_cellHeight * m_scaleY);
    return height == 0 ? 1 : height;
}

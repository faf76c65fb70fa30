// The system-font glyph sheet of the bitmap font.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Core/Platform/FontSystem.hpp"
#include "engine/Core/Rounding.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"

namespace {

// The styles the face itself takes; fixed cells only change the layout.
constexpr int kFaceStyles = FontStyle::Bold | FontStyle::Italic | FontStyle::Underline |
                            FontStyle::StrikeOut | FontStyle::NoAntialias;
// The sheet is painted for a screen of 96 dots per inch.
constexpr int kLogicalDpi = 96;

void ClearRect(TCoverageBitmap& sheet, int x, int y, int width, int height) {
    for (int row = std::max(y, 0); row < std::min(y + height, sheet.Height); ++row) {
        for (int col = std::max(x, 0); col < std::min(x + width, sheet.Width); ++col) {
            sheet.Pixels[static_cast<size_t>(row) * static_cast<size_t>(sheet.Width) + col] = 0;
        }
    }
}

}  // namespace

int TVeltoBitmapFont::SheetSide(int characterCount, int size, bool fixedCells) {
    if (fixedCells) {
        const double area = static_cast<double>(characterCount) * 2.0 * (size + 1.0) * (size + 1.0);
        const int needed = RoundHalfEven(std::sqrt(area));
        int side = 1;
        while (side < needed)
            side *= 2;
        return side;
    }
    if (size > 40)
        return 1024;
    if (size > 20)
        return 512;
    return 256;
}

uint16_t TVeltoBitmapFont::SheetTexel(uint8_t blue) {
    const int level = blue >> 4;
    return level == 0 ? uint16_t{0} : static_cast<uint16_t>(level * 4096 + 0x0FFF);
}

// The sheet's steps in order: side, font, cell, glyph layout and painting, texels, tables.
void TVeltoBitmapFont::CreateFromSystemFont(const std::string& name, const std::string& characters, int size,
                                            int styles) {
    // Without a device there is nothing to hold the sheet.
    if (!m_device)
        return;
    const std::string chars = characters.empty() ? DefaultCharacters() : characters;

    // A sheet made before goes; the new one starts at full scale under the new face name.
    if (m_ownTexture)
        m_texture.reset();
    m_fontName = name;
    m_textureScale = 1;

    // The sheet side, shrunk (and the glyphs painted on it with it) to the device's largest texture.
    const bool fixedCells = (styles & kFixedCells) != 0;
    const bool italicProportional = (styles & FontStyle::Italic) != 0 && !fixedCells;
    int side = SheetSide(static_cast<int>(chars.size()), size, fixedCells);
    if (m_device->MaxTextureWidth() < side) {
        m_textureScale = static_cast<float>(m_device->MaxTextureWidth()) / static_cast<float>(side);
        side = m_device->MaxTextureWidth();
    }

    // The face, by character height (not cell height). Without it the sheet stays empty.
    const int dpi = static_cast<int>(std::trunc(kLogicalDpi * m_textureScale));
    const int pixelHeight = size > 0 ? (size * dpi + 36) / 72 : 0;
    std::unique_ptr<IFont> font;
    if (IFontSystem* fonts = Host().Fonts)
        font = fonts->CreateFont({name, pixelHeight, styles & kFaceStyles});
    if (!font) {
        const std::vector<uint16_t> empty(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
        m_texture = m_device->CreateTexture(side, side, TTextureFormat::A4R4G4B4, empty.data(), side * 2);
        return;
    }

    // The default glyph size. Glyph and cell sizes are kept in screen pixels: a sheet shrunk to the
    // device's limit holds its glyphs painted smaller, and they are stretched back to their size when
    // drawn, so text keeps its size on every device (and loses only detail).
    const auto onScreen = [this](int sheetPixels) { return RoundHalfEven(sheetPixels / m_textureScale); };
    const TTextExtent cell = font->Extent(fixedCells ? "W" : "a");
    m_cellWidth = onScreen(cell.Width);
    m_cellHeight = onScreen(cell.Height);

    // Glyphs left to right in rows, 2 pixels apart; at most 255 characters.
    TCoverageBitmap sheet(side, side);
    std::bitset<256> onSheet;
    const size_t count = chars.size() % 256;
    int x = 0, y = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string glyph(1, chars[i]);
        const auto code = static_cast<uint8_t>(chars[i]);
        const TTextExtent painted = font->Extent(glyph);
        int w = painted.Width, h = painted.Height;
        if (italicProportional) {
            w += 1;
            h += 2;
        }
        if (fixedCells) {
            w = cell.Width;
            h = cell.Height;
        }
        if (x + w + 2 > side) {
            x = 0;
            y += h + 2;
        }
        // Painted with an opaque background: the glyph's own box is cleared first.
        ClearRect(sheet, x, y, painted.Width, painted.Height);
        font->Paint(glyph, sheet, x, y);
        const int k = italicProportional ? -1 : 1;
        const auto s = static_cast<float>(side);
        m_glyphSizes[code] = {onScreen(w), onScreen(h)};
        m_glyphRects[code] = {static_cast<float>(x) / s, static_cast<float>(y) / s,
                              static_cast<float>(x + w + k) / s, static_cast<float>(y + h + 1) / s};
        onSheet[code] = true;
        x += w + 2;
    }

    // White text on black: the blue value is the coverage.
    std::vector<uint16_t> texels(sheet.Pixels.size());
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = SheetTexel(sheet.Pixels[i]);
    m_texture = m_device->CreateTexture(side, side, TTextureFormat::A4R4G4B4, texels.data(), side * 2);

    // The sheet is ours to free; every character maps to its own glyph.
    m_ownTexture = true;
    m_onSheet = onSheet;
    SetCharacters(chars);
    for (int i = 0; i < 256; ++i)
        m_charMap[static_cast<size_t>(i)] = i;
}

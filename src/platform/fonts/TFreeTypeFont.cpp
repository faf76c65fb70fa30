/*
 * Turns a FreeType face into line metrics and cached 8-bit coverage glyphs for character codes
 * 0..255, and paints text into a coverage bitmap. The constructor fixes ascent, descent and the
 * underline and strike-out bars in pixels; Glyph renders each code once on first use and keeps it;
 * Extent and Paint split text into lines, advance a pen by each glyph's advance and step down one
 * LineHeight per line.
 */
#include "platform/fonts/TFreeTypeFont.hpp"

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/fonts/TextLines.hpp"

namespace {

// Rounds to the nearest pixel: 1638 font units at 16 ppem and 2048 units per em give 12.8, so 13.
int ToPixels(double fontUnits, double pixelsPerUnit) {
    return static_cast<int>(std::lround(fontUnits * pixelsPerUnit));
}

}  // namespace

TFreeTypeFont::TFreeTypeFont(FT_Face face, int style, TSynthesis synthesis)
    : m_face(face), m_style(style), m_synthesis(synthesis) {
    const double ppem = face->size->metrics.y_ppem;
    // Pixels per font unit; a face without units per em gets 0, so every scaled table value
    // becomes 0 pixels.
    const double scale = face->units_per_EM > 0 ? ppem / face->units_per_EM : 0.0;
    // The Windows ascent and descent bound every glyph of the face, so lines never clip; fonts
    // without them fall back to the horizontal header's values.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        m_ascent = ToPixels(os2->usWinAscent, scale);
        m_descent = ToPixels(os2->usWinDescent, scale);
    } else {
        // Size metrics are 26.6 fixed point; adding 63 before the shift rounds up, so 720 (11.25
        // px) gives 12. The descender is negative, hence the negation.
        m_ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        m_descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    }

    // One pixel of thickness per 14 pixels of em, at least 1: 16 ppem gives 1, 28 gives 2.
    const int thin = std::max(1, static_cast<int>(std::lround(ppem / 14.0)));
    m_underline.Thickness = std::max(1, ToPixels(face->underline_thickness, scale));
    // The underline position is measured up from the baseline, negative below it, so subtracting
    // it from the ascent gives a row from the line's top; with no position the bar goes a third of
    // the descent below the baseline.
    m_underline.Top = face->underline_position != 0 ? m_ascent - ToPixels(face->underline_position, scale)
                                                    : m_ascent + std::max(1, m_descent / 3);
    // Centres the bar on that row: a 3-pixel bar at row 14 starts at row 13.
    m_underline.Top -= m_underline.Thickness / 2;
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        m_strikeOut.Thickness = std::max(1, ToPixels(os2->yStrikeoutSize, scale));
        m_strikeOut.Top = m_ascent - ToPixels(os2->yStrikeoutPosition, scale);
    } else {
        m_strikeOut.Thickness = thin;
        // Without an OS/2 strike-out the bar starts 0.3 em above the baseline: at 16 ppem,
        // lround(4.8) puts it 5 rows up.
        m_strikeOut.Top = m_ascent - static_cast<int>(std::lround(ppem * 0.3));
    }
}

TFreeTypeFont::~TFreeTypeFont() {
    FT_Done_Face(m_face);
}

std::string TFreeTypeFont::FamilyName() const {
    return m_face->family_name ? m_face->family_name : "";
}

TFreeTypeFont::TGlyph TFreeTypeFont::Render(uint8_t code) const {
    TGlyph glyph;
    // NoAntialias selects FreeType's monochrome target and render mode; other styles get grey
    // coverage.
    const bool antialias = (m_style & FontStyle::NoAntialias) == 0;
    const FT_Int32 loadFlags = antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    // A code the face cannot load returns the glyph untouched, with no bitmap or advance from the
    // face.
    if (FT_Load_Char(m_face, code, loadFlags) != 0)
        return glyph;
    FT_GlyphSlot slot = m_face->glyph;
    // Synthetic slant and bold apply only to outlines; the advance is read after them, so any
    // widening they make counts.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (m_synthesis.Slant)
            FT_GlyphSlot_Oblique(slot);
        if (m_synthesis.Embolden)
            FT_GlyphSlot_Embolden(slot);
    }
    // The 26.6 advance rounds to the nearest pixel: 600 (9.375 px) gives 9. A failed render below
    // still keeps this advance.
    glyph.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return glyph;

    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Rows = static_cast<int>(bitmap.rows);
    glyph.Coverage.assign(static_cast<size_t>(glyph.Width) * static_cast<size_t>(glyph.Rows), 0);
    for (int row = 0; row < glyph.Rows; ++row) {
        // Rows start pitch bytes apart, which can differ from the width.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        uint8_t* dst = glyph.Coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(glyph.Width);
        for (int col = 0; col < glyph.Width; ++col) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Mono bitmaps pack 8 pixels a byte, high bit first: column 10 reads bit 0x20 of
                // byte 1; set bits become 255.
                dst[col] = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
            } else {
                dst[col] = src[col];
            }
        }
    }
    return glyph;
}

const TFreeTypeFont::TGlyph& TFreeTypeFont::Glyph(uint8_t code) const {
    // Each code is rendered at most once and kept, even though Glyph is const.
    std::optional<TGlyph>& slot = m_glyphs[code];
    if (!slot)
        slot = Render(code);
    return *slot;
}

TTextExtent TFreeTypeFont::Extent(const std::string& text) const {
    TTextExtent extent;
    const std::vector<std::string> lines = SplitLines(text);
    for (const std::string& line : lines) {
        int pen = 0;
        for (char c : line) {
            const TGlyph& glyph = Glyph(static_cast<uint8_t>(c));
            // Paint width follows the right edge of ink, which can pass the pen for overhanging
            // glyphs; glyphs without a bitmap add only advance.
            if (glyph.Width > 0)
                extent.PaintWidth = std::max(extent.PaintWidth, pen + glyph.Left + glyph.Width);
            pen += glyph.Advance;
        }
        extent.Width = std::max(extent.Width, pen);
    }
    // Never narrower than the advance width, so trailing spaces count.
    extent.PaintWidth = std::max(extent.PaintWidth, extent.Width);
    extent.Height = static_cast<int>(lines.size()) * LineHeight();
    return extent;
}

void TFreeTypeFont::FillBar(TCoverageBitmap& target, int x, int y, int width, int height) {
    // Clips the bar to the target; a bar wholly outside gives no rows, or a fill count of 0.
    const int x0 = std::max(x, 0), x1 = std::min(x + width, target.Width);
    const int y0 = std::max(y, 0), y1 = std::min(y + height, target.Height);
    for (int row = y0; row < y1; ++row) {
        std::fill_n(target.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * target.Width + x0,
                    std::max(0, x1 - x0), uint8_t{255});
    }
}

void TFreeTypeFont::PaintLine(const std::string& line, TCoverageBitmap& target, int x, int top) const {
    const int baseline = top + m_ascent;
    int pen = x;
    for (char c : line) {
        const TGlyph& glyph = Glyph(static_cast<uint8_t>(c));
        const int left = pen + glyph.Left;
        const int gtop = baseline - glyph.Top;
        // Both loops start at the first row or column inside the target and stop at its edge,
        // clipping the glyph.
        for (int row = std::max(0, -gtop); row < glyph.Rows && gtop + row < target.Height; ++row) {
            const uint8_t* src =
                glyph.Coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(glyph.Width);
            uint8_t* dst = target.Pixels.data() + static_cast<std::ptrdiff_t>(gtop + row) * target.Width;
            for (int col = std::max(0, -left); col < glyph.Width && left + col < target.Width; ++col) {
                // Max, not sum: overlapping glyphs keep the stronger coverage and never exceed
                // 255.
                dst[left + col] = std::max(dst[left + col], src[col]);
            }
        }
        pen += glyph.Advance;
    }
    if (m_style & FontStyle::Underline)
        FillBar(target, x, top + m_underline.Top, pen - x, m_underline.Thickness);
    if (m_style & FontStyle::StrikeOut)
        FillBar(target, x, top + m_strikeOut.Top, pen - x, m_strikeOut.Thickness);
}

void TFreeTypeFont::Paint(const std::string& text, TCoverageBitmap& target, int x, int y) const {
    int top = y;
    for (const std::string& line : SplitLines(text)) {
        PaintLine(line, target, x, top);
        // Each line starts one LineHeight below the last, the same step Extent uses for its
        // height.
        top += LineHeight();
    }
}

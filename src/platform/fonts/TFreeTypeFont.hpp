#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Platform/FontSystem.hpp"

// One FreeType face at one pixel size and style. Glyphs are rendered once per character code and
// kept, so measuring and painting the same text again costs only the copying.
class TFreeTypeFont final : public IFont {
public:
    // Weight and slant the chosen face lacks are made up from its outlines.
    struct TSynthesis {
        bool Embolden = false;
        bool Slant = false;
    };

    // Takes ownership of Face, which must already have its pixel size set. Style: FontStyle bits.
    TFreeTypeFont(FT_Face face, int style, TSynthesis synthesis);
    ~TFreeTypeFont() override;
    TFreeTypeFont(const TFreeTypeFont&) = delete;
    TFreeTypeFont& operator=(const TFreeTypeFont&) = delete;

    std::string FamilyName() const override;
    int LineHeight() const override { return m_ascent + m_descent; }
    TTextExtent Extent(const std::string& text) const override;
    void Paint(const std::string& text, TCoverageBitmap& target, int x, int y) const override;

private:
    // A rendered glyph: its coverage box relative to the pen on the baseline (Top counts upward).
    struct TGlyph {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Rows = 0;
        int Advance = 0;
        std::vector<uint8_t> Coverage;
    };
    // A horizontal bar (underline, strike-out) in pixels relative to the line's cell top.
    struct TBar {
        int Top = 0;
        int Thickness = 0;
    };

    const TGlyph& Glyph(uint8_t code) const;
    TGlyph Render(uint8_t code) const;
    void PaintLine(const std::string& line, TCoverageBitmap& target, int x, int top) const;
    static void FillBar(TCoverageBitmap& target, int x, int y, int width, int height);

    FT_Face m_face;
    int m_style;
    TSynthesis m_synthesis;
    int m_ascent = 0;
    int m_descent = 0;
    TBar m_underline;
    TBar m_strikeOut;
    mutable std::array<std::optional<TGlyph>, 256> m_glyphs;
};

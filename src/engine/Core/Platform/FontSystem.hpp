#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Installed system fonts: finding a face by its family name and painting text with it. The engine's
// fonts (system-font text and the bitmap font's glyph sheet) reach the rasteriser only through this.
//
// Text is a byte string; every byte is one character whose code (0 .. 255) is its Latin-1 code point,
// the same numbering the bitmap font's 256-entry glyph tables use. "\r\n", "\n" and "\r" each end a
// line; a font paints no glyph for them.

// Style bits, numbered as the game's font calls pass them.
namespace FontStyle {
constexpr int Bold = 1;
constexpr int Italic = 2;
constexpr int Underline = 4;
constexpr int StrikeOut = 8;
constexpr int NoAntialias = 16;  // hard-edged glyphs: coverage is only 0 or 255
}  // namespace FontStyle

struct TFontDesc {
    std::string Name;     // family name as the game writes it ("DS Crystal", "verdana", ...)
    int PixelHeight = 0;  // character (em) height in pixels, not the line height; must be > 0
    int Style = 0;        // FontStyle bits
};

// An 8-bit coverage picture: 0 is untouched, 255 fully covered. Row-major, Width bytes per row.
struct TCoverageBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    TCoverageBitmap() = default;
    TCoverageBitmap(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}
    uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + x]; }
};

struct TTextExtent {
    int Width = 0;       // widest line: the sum of its characters' advances, in pixels
    int Height = 0;      // number of lines x the font's line height
    int PaintWidth = 0;  // from the left edge to the rightmost painted pixel, at least Width (an italic
                         // or emboldened last glyph can reach past its advance)
};

// A face at one size and style. Owned by whoever created it; independent of any render device.
class IFont {
public:
    virtual ~IFont() = default;
    // The face actually used, which may be a stand-in for the name asked for.
    virtual std::string FamilyName() const = 0;
    // Line (cell) height in pixels: ascent + descent.
    virtual int LineHeight() const = 0;
    // Size of Text as Paint would lay it out. The empty text has width 0 and one line's height.
    virtual TTextExtent Extent(const std::string& text) const = 0;
    // Paints Text with the top-left corner of its first line's cell at (X, Y) of Target: lines left-
    // aligned, each the line height below the previous one. Coverage combines with what is there by
    // taking the larger value; pixels outside Target are dropped.
    virtual void Paint(const std::string& text, TCoverageBitmap& target, int x, int y) const = 0;
};

class IFontSystem {
public:
    virtual ~IFontSystem() = default;
    // A font for Desc. A family that is not installed is replaced by a configured stand-in or the
    // system's default face. nullptr when no face can be loaded at all or PixelHeight is not positive.
    [[nodiscard]] virtual std::unique_ptr<IFont> CreateFont(const TFontDesc& desc) = 0;
};

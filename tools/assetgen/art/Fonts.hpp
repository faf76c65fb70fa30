#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Draw.hpp"

// The faces baked into pictures, found by fontconfig among the installed Debian font packages.
enum class Face {
    Title,     // "Bebas Neue": titles and button labels
    Body,      // "DejaVu Sans": running text
    BodyBold,  // "DejaVu Sans" bold: emphasis in running text
    Digital,   // "Yanone Kaffeesatz": the narrow face of the glyph sheet, the game's "DS Crystal"
};

// The Cairo face for `face`, loaded once and kept until ShutDownFonts(). A missing font is a broken
// installation: the generator prints which family it could not find and exits with status 1,
// because a substitute face would silently change every picture.
cairo_font_face_t* FontFace(Face face);
// Destroys the loaded faces, then frees cairo's and fontconfig's process-wide caches, so the leak
// checker finds nothing left at exit. Call once at the very end, after every cairo context, surface
// and pattern is gone; no font or cairo call may follow.
void ShutDownFonts();

enum class Align { Left, Center, Right };

// Selects `face` at `size` pixels on the context.
void UseFont(cairo_t* cr, Face face, double size);
// Advance width of `text` in the context's current font.
double TextWidth(cairo_t* cr, const std::string& text);
// Adds `text` to the current path with its baseline at y and its anchor at x.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, Align align);
// Draws `text` in the current source.
void ShowText(cairo_t* cr, const std::string& text, double x, double y, Align align);
// Draws text with a soft halo of `glowRgb` around it (wide translucent strokes, no blur needed).
void GlowText(cairo_t* cr, const std::string& text, double x, double y, Align align, uint32_t rgb,
              uint32_t glowRgb, double glowAlpha);
// Splits `text` at its spaces into lines no wider than `width` in the current font; a single word
// wider than that stays whole on its own line.
std::vector<std::string> WrapLines(cairo_t* cr, const std::string& text, double width);
// Word-wraps `text` into lines no wider than `width`, draws them from baseline y downward
// `lineHeight` apart and returns the baseline after the last line.
double WrapText(cairo_t* cr, const std::string& text, double x, double y, double width, double lineHeight);
// Draws `text` in `face` inside `box`, in the current source: word-wrapped to the box's width, the
// lines one font height apart from the box's top down, each aligned within the box. While the
// wrapped text would still leave the box (a word wider than the box, or more lines than its
// height holds), the size shrinks in half-pixel steps, but not below `minSize`: text that cannot fit
// even then is drawn at minSize and leaves the box. Returns the bottom of the last line.
double FitText(cairo_t* cr, Face face, double size, double minSize, const std::string& text, const Box& box,
               Align align);

// The ink of one drawn text: its glyphs' bounding box in device pixels (the picture's, whatever the
// context's transformation), widened by the strokes of a glowing text.
struct TextInk {
    std::string Text;
    Box Ink;
};
// From this call on, every text drawn through this file's functions adds its ink to `log`, until
// called again with nullptr. For checking where pictures put their words.
void RecordTextInk(std::vector<TextInk>* log);

#pragma once

#include <cairo.h>

#include <string>

// The faces baked into pictures, found by fontconfig among the installed Debian font packages.
enum class Face {
    Title,     // "Bebas Neue": titles and button labels
    Body,      // "DejaVu Sans": running text
    BodyBold,  // "DejaVu Sans" bold: emphasis in running text
    Digital,   // "Bleak Segments BRK": the narrow LCD face of the glyph sheet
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
// Word-wraps `text` into lines no wider than `width`, draws them from baseline y downward
// `lineHeight` apart and returns the baseline after the last line.
double WrapText(cairo_t* cr, const std::string& text, double x, double y, double width, double lineHeight);

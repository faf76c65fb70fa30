/*
 * Loads each text face through fontconfig once and draws text with fixed, unhinted options, so the
 * output does not depend on the machine's settings. FontFace caches one cairo face per Face in a
 * static array until ShutDownFonts destroys them. UseFont must set a face and size on a context
 * before the measuring and drawing helpers run, because those measure with the context's current
 * font. ShowText and GlowText can also record each text's device-space ink box in a log chosen
 * through RecordTextInk. WrapLines, WrapText and FitText build on this measuring to break lines
 * and shrink text into a box.
 */
#include "Fonts.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "Draw.hpp"

namespace {

struct FaceChoice {
    const char* Family;
    int Weight;
};

FaceChoice ChoiceOf(Face face) {
    switch (face) {
        case Face::Title:
            return {"Bebas Neue", FC_WEIGHT_BOLD};
        case Face::Body:
            return {"DejaVu Sans", FC_WEIGHT_REGULAR};
        case Face::BodyBold:
            return {"DejaVu Sans", FC_WEIGHT_BOLD};
        case Face::Digital:
            return {"Yanone Kaffeesatz", FC_WEIGHT_REGULAR};
    }
    // Reached only for values outside the four enumerators.
    return {"DejaVu Sans", FC_WEIGHT_REGULAR};
}

cairo_font_face_t* LoadFace(Face face) {
    const FaceChoice choice = ChoiceOf(face);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(choice.Family));
    FcPatternAddInteger(pattern, FC_WEIGHT, choice.Weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* family = nullptr;
    // The match is checked by family name because fontconfig otherwise returns the closest
    // installed font; a missing family ends the program with status 1 instead of drawing with a
    // substitute.
    if (match == nullptr || FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(family), choice.Family) != 0) {
        std::fprintf(stderr, "assetgen-art: font \"%s\" is not installed\n", choice.Family);
        std::exit(1);
    }
    // Hinting would snap outlines to this machine's settings; the art must not depend on them.
    FcPatternDel(match, FC_HINTING);
    FcPatternAddBool(match, FC_HINTING, FcFalse);
    // Cairo takes its own reference to the pattern, so the match can be released right after.
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return cairoFace;
}

// Faces loaded so far, indexed by Face.
std::array<cairo_font_face_t*, 4>& LoadedFaces() {
    // One slot per Face enumerator, indexed by the Face value, null until first use.
    static std::array<cairo_font_face_t*, 4> faces{};
    return faces;
}

}  // namespace

cairo_font_face_t* FontFace(Face face) {
    // The first request loads and caches the face; later ones return the same pointer without
    // touching fontconfig.
    cairo_font_face_t*& slot = LoadedFaces()[static_cast<size_t>(face)];
    if (slot == nullptr) {
        slot = LoadFace(face);
    }
    return slot;
}

void ShutDownFonts() {
    for (cairo_font_face_t*& face : LoadedFaces()) {
        cairo_font_face_destroy(face);
        // Clearing the slot means a later FontFace call loads the face again instead of returning
        // a destroyed one.
        face = nullptr;
    }
    // Cairo's caches hold fontconfig patterns, so cairo lets go first.
    cairo_debug_reset_static_data();
    FcFini();
}

void UseFont(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, FontFace(face));
    cairo_set_font_size(cr, size);
    // Hinting, metric hinting and subpixel colour are switched off on every call; the context
    // keeps its own copy of the options, so they are freed at once.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance rather than the ink width is used, so spaces and side bearings count, which is
    // what placing aligned or wrapped text needs.
    return e.x_advance;
}

namespace {

double AnchorX(cairo_t* cr, const std::string& text, double x, Align align) {
    switch (align) {
        case Align::Left:
            return x;
        case Align::Center:
            // A 100-pixel-wide text centred at 400 starts at 350; right-aligned at 400, it starts
            // at 300.
            return x - TextWidth(cr, text) / 2;
        case Align::Right:
            return x - TextWidth(cr, text);
    }
    return x;
}

std::vector<TextInk>*& InkLog() {
    // Null means no log is kept; the vector is borrowed from the caller of RecordTextInk.
    static std::vector<TextInk>* log = nullptr;
    return log;
}

// Adds the ink of `text` drawn from (x, y), grown by `spread` on every side, to the log if one is kept.
void LogInk(cairo_t* cr, const std::string& text, double x, double y, double spread) {
    if (InkLog() == nullptr || text.empty()) {
        return;
    }
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (e.width <= 0 || e.height <= 0) {
        return;
    }
    // Extents are measured from the start point, and y_bearing is negative for ink above the
    // baseline.
    double x0 = x + e.x_bearing - spread, y0 = y + e.y_bearing - spread;
    double x1 = x0 + e.width + 2 * spread, y1 = y0 + e.height + 2 * spread;
    // The four corners in device space bound the ink however the context is turned or scaled.
    double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    // The huge starting corner is replaced by the first transformed point.
    Box ink{1e9, 1e9, 0, 0};
    double right = -1e9, bottom = -1e9;
    for (int k = 0; k < 4; ++k) {
        cairo_user_to_device(cr, &xs[k], &ys[k]);
        ink.X = std::min(ink.X, xs[k]);
        ink.Y = std::min(ink.Y, ys[k]);
        right = std::max(right, xs[k]);
        bottom = std::max(bottom, ys[k]);
    }
    ink.W = right - ink.X;
    ink.H = bottom - ink.Y;
    InkLog()->push_back({text, ink});
}

}  // namespace

// Pass null to stop recording; the vector must stay alive while recording is on.
void RecordTextInk(std::vector<TextInk>* log) {
    InkLog() = log;
}

void TextPath(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    cairo_move_to(cr, AnchorX(cr, text, x, align), y);
    // Adds the glyph outlines to the current path without clearing it, so callers start a new path
    // first, as GlowText does.
    cairo_text_path(cr, text.c_str());
}

void ShowText(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    // Logs from the aligned start point, so centred and right-aligned text is recorded where it
    // actually lands.
    const double left = AnchorX(cr, text, x, align);
    LogInk(cr, text, left, y, 0);
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point; the next arc would otherwise join it with a line.
    cairo_new_path(cr);
}

void GlowText(cairo_t* cr, const std::string& text, double x, double y, Align align, uint32_t rgb,
              uint32_t glowRgb, double glowAlpha) {
    cairo_save(cr);
    // The halo reaches half the widest stroke past the glyphs.
    LogInk(cr, text, AnchorX(cr, text, x, align), y, 4.5);
    // Logging is paused while the halo and the final ShowText run, so the text is recorded once,
    // with its halo spread, and not a second time without it.
    std::vector<TextInk>* log = InkLog();
    InkLog() = nullptr;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Three strokes narrowing from 9 to 3.5, each at 35% of glowAlpha, overlap so the halo is
    // densest next to the glyphs.
    for (double width : {9.0, 6.0, 3.5}) {
        cairo_new_path(cr);
        TextPath(cr, text, x, y, align);
        SetColor(cr, glowRgb, glowAlpha * 0.35);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    SetColor(cr, rgb);
    ShowText(cr, text, x, y, align);
    InkLog() = log;
    // Restores the line join, width and source changed above.
    cairo_restore(cr);
}

std::vector<std::string> WrapLines(cairo_t* cr, const std::string& text, double width) {
    std::istringstream words(text);
    std::vector<std::string> lines;
    std::string word, line;
    // Splits on whitespace, so runs of spaces and newlines become single spaces. A word is never
    // split: one wider than `width` sits alone on its line and overflows it.
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(cr, candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // Empty or all-space text gives no lines.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// `y` is the first baseline; the return value is the baseline one line below the last line drawn.
double WrapText(cairo_t* cr, const std::string& text, double x, double y, double width, double lineHeight) {
    for (const std::string& line : WrapLines(cr, text, width)) {
        ShowText(cr, line, x, y, Align::Left);
        y += lineHeight;
    }
    return y;
}

double FitText(cairo_t* cr, Face face, double size, double minSize, const std::string& text, const Box& box,
               Align align) {
    std::vector<std::string> lines;
    cairo_font_extents_t font;
    // Shrinks in half-point steps until the lines fit both ways or the next step would drop below
    // minSize, then draws at the last size tried even if it still overflows. With size 20 and
    // minSize 18 it tries 20, 19.5, 19, 18.5 and 18, then stops.
    for (;; size -= 0.5) {
        UseFont(cr, face, size);
        cairo_font_extents(cr, &font);
        lines = WrapLines(cr, text, box.W);
        // Line height is ascent plus descent, with no extra leading.
        bool fits = static_cast<double>(lines.size()) * (font.ascent + font.descent) <= box.H;
        for (const std::string& line : lines) {
            // Widths are checked again because WrapLines leaves a single word that is too long on
            // its own line.
            fits = fits && TextWidth(cr, line) <= box.W;
        }
        if (fits || size - 0.5 < minSize) {
            break;
        }
    }
    const double anchor = align == Align::Left     ? box.X
                          : align == Align::Center ? box.X + box.W / 2
                                                   : box.Right();
    double top = box.Y;
    for (const std::string& line : lines) {
        // The first baseline sits one ascent below box.Y, so the tallest glyphs touch the top of
        // the box; the return value is the bottom of the last line.
        ShowText(cr, line, anchor, top + font.ascent, align);
        top += font.ascent + font.descent;
    }
    return top;
}

#include "Fonts.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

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
            return {"Bleak Segments BRK", FC_WEIGHT_REGULAR};
    }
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
    if (match == nullptr || FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(family), choice.Family) != 0) {
        std::fprintf(stderr, "assetgen-art: font \"%s\" is not installed\n", choice.Family);
        std::exit(1);
    }
    // Hinting would snap outlines to this machine's settings; the art must not depend on them.
    FcPatternDel(match, FC_HINTING);
    FcPatternAddBool(match, FC_HINTING, FcFalse);
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return cairoFace;
}

// Faces loaded so far, indexed by Face.
std::array<cairo_font_face_t*, 4>& LoadedFaces() {
    static std::array<cairo_font_face_t*, 4> faces{};
    return faces;
}

}  // namespace

cairo_font_face_t* FontFace(Face face) {
    cairo_font_face_t*& slot = LoadedFaces()[static_cast<size_t>(face)];
    if (slot == nullptr) {
        slot = LoadFace(face);
    }
    return slot;
}

void ShutDownFonts() {
    for (cairo_font_face_t*& face : LoadedFaces()) {
        cairo_font_face_destroy(face);
        face = nullptr;
    }
    // Cairo's caches hold fontconfig patterns, so cairo lets go first.
    cairo_debug_reset_static_data();
    FcFini();
}

void UseFont(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, FontFace(face));
    cairo_set_font_size(cr, size);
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
    return e.x_advance;
}

namespace {

double AnchorX(cairo_t* cr, const std::string& text, double x, Align align) {
    switch (align) {
        case Align::Left:
            return x;
        case Align::Center:
            return x - TextWidth(cr, text) / 2;
        case Align::Right:
            return x - TextWidth(cr, text);
    }
    return x;
}

}  // namespace

void TextPath(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    cairo_move_to(cr, AnchorX(cr, text, x, align), y);
    cairo_text_path(cr, text.c_str());
}

void ShowText(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    cairo_move_to(cr, AnchorX(cr, text, x, align), y);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point; the next arc would otherwise join it with a line.
    cairo_new_path(cr);
}

void GlowText(cairo_t* cr, const std::string& text, double x, double y, Align align, uint32_t rgb,
              uint32_t glowRgb, double glowAlpha) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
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
    cairo_restore(cr);
}

double WrapText(cairo_t* cr, const std::string& text, double x, double y, double width, double lineHeight) {
    std::istringstream words(text);
    std::string word, line;
    auto flush = [&] {
        ShowText(cr, line, x, y, Align::Left);
        y += lineHeight;
        line.clear();
    };
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(cr, candidate) > width) {
            flush();
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) {
        flush();
    }
    return y;
}

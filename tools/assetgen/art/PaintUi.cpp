#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Fonts.hpp"
#include "Painters.hpp"
#include "Panels.hpp"

void PaintButton(cairo_t* cr, const Tile& t, const std::string& normal, const std::string& other,
                 bool values) {
    // Frame 1 is the hover state, except for value buttons where both frames are plain and only
    // the label differs.
    const bool hover = t.Index == 1 && !values;
    const std::string& label = t.Index == 1 && values ? other : normal;
    GlassPanel(cr, 0, 0, t.W, t.H, std::min(10.0, t.H / 3), hover);
    const double size = std::min(t.H * 0.62, 30.0);
    UseFont(cr, Face::Title, size);
    const double baseline = t.H / 2 + size * 0.36;
    if (hover) {
        GlowText(cr, label, t.W / 2, baseline, Align::Center, 0xFFFFFF, EdgeCyan, 0.45);
    } else {
        SetColor(cr, 0xD0F0FF);
        ShowText(cr, label, t.W / 2, baseline, Align::Center);
    }
}

namespace {

void Field(cairo_t* cr, const Tile& t, uint32_t top, uint32_t bottom, double alpha, uint32_t edge) {
    RoundedRect(cr, 1, 1, t.W - 2, t.H - 2, 5);
    CairoPattern p = CairoPattern::Linear(0, 0, 0, t.H);
    p.AddStop(0, top, alpha);
    p.AddStop(1, bottom, alpha);
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    SetColor(cr, edge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // An inner shadow along the top: the field is sunk into the panel.
    RoundedRect(cr, 3, 3, t.W - 6, 4, 2);
    SetColor(cr, 0x000000, 0.25);
    cairo_fill(cr);
}

}  // namespace

void PaintEditDark(cairo_t* cr, const Tile& t) {
    Field(cr, t, 0x02040A, 0x0C1630, 0.92, 0x2AA8D8);
}

void PaintEditLight(cairo_t* cr, const Tile& t) {
    Field(cr, t, 0xC8D8E4, 0xF4FAFF, 1.0, 0x2A8AC0);
}

void PaintCursor(cairo_t* cr, const Tile& t) {
    // Tip at the tile's top-left texel; edges are hard because the pointer is drawn twice a frame.
    const double pulse = 0.5 + 0.5 * std::cos(t.Index / 5.0 * 2 * M_PI);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 24);
    cairo_line_to(cr, 6.5, 18.5);
    cairo_line_to(cr, 11, 28);
    cairo_line_to(cr, 15, 26);
    cairo_line_to(cr, 10.5, 17);
    cairo_line_to(cr, 18, 17);
    cairo_close_path(cr);
    CairoPattern p = CairoPattern::Linear(0, 0, 14, 26);
    p.AddStop(0, 0xFFFFFF);
    p.AddStop(1, MixRgb(0xCFEFFF, EdgeCyan, pulse));
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    SetColor(cr, 0x06203A);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

void PaintGlyphs(cairo_t* cr, const Tile& t) {
    // Tile k is character 32 + k, white on clear, centred in its cell on a shared baseline. The few
    // glyphs wider than a cell (M, W, @ ...) are narrowed to fit rather than cut off.
    const char text[2] = {static_cast<char>(32 + t.Index), 0};
    UseFont(cr, Face::Digital, 22);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text, &ink);
    const double room = t.W - 2;
    const double squeeze = ink.width > room ? room / ink.width : 1.0;
    cairo_save(cr);
    cairo_translate(cr, t.W / 2, t.H - 5);
    cairo_scale(cr, squeeze, 1);
    SetColor(cr, 0xFFFFFF);
    cairo_move_to(cr, -(ink.x_bearing + ink.width / 2), 0);
    cairo_show_text(cr, text);
    cairo_new_path(cr);
    cairo_restore(cr);
}

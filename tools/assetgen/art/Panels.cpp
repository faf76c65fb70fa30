#include "Panels.hpp"

#include <cmath>

#include "Draw.hpp"
#include "Fonts.hpp"

void GlassPanel(cairo_t* cr, double x, double y, double w, double h, double radius, bool bright) {
    // Outer glow: translucent strokes just outside the edge.
    for (int k = 3; k >= 1; --k) {
        RoundedRect(cr, x + 3 - k, y + 3 - k, w - 6 + 2 * k, h - 6 + 2 * k, radius + k);
        SetColor(cr, EdgeCyan, (bright ? 0.16 : 0.07) * (4 - k));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, radius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(fill, 0, bright ? 0x16305A : 0x0E1838, 0.88);
    AddStop(fill, 0.5, bright ? 0x0C1C40 : 0x070E26, 0.84);
    AddStop(fill, 1, bright ? 0x0A1634 : 0x050A1A, 0.9);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + w, y + h);
    AddStop(edge, 0, 0xBFF8FF, bright ? 1.0 : 0.9);
    AddStop(edge, 0.4, EdgeCyan, bright ? 1.0 : 0.75);
    AddStop(edge, 1, 0x1A6AA0, bright ? 0.95 : 0.7);
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, bright ? 2.2 : 1.6);
    cairo_stroke(cr);
    // Sheen on the upper part of the glass.
    RoundedRect(cr, x + 6, y + 6, w - 12, std::min(h * 0.4, 40.0), radius * 0.7);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y + 6, 0, y + 6 + std::min(h * 0.4, 40.0));
    AddStop(sheen, 0, 0xFFFFFF, bright ? 0.14 : 0.08);
    AddStop(sheen, 1, 0xFFFFFF, 0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
}

void PanelTitle(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    UseFont(cr, Face::Title, size);
    GlowText(cr, text, cx, y, Align::Center, 0xF0FCFF, EdgeCyan, 0.5);
    const double half = TextWidth(cr, text) / 2 + 40;
    cairo_pattern_t* rule = cairo_pattern_create_linear(cx - half, 0, cx + half, 0);
    AddStop(rule, 0, EdgeCyan, 0);
    AddStop(rule, 0.5, EdgeCyan, 0.9);
    AddStop(rule, 1, EdgeCyan, 0);
    cairo_set_source(cr, rule);
    cairo_rectangle(cr, cx - half, y + 8, 2 * half, 2);
    cairo_fill(cr);
}

void LampSocket(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    SetColor(cr, 0x05070E, 0.95);
    cairo_fill_preserve(cr);
    SetColor(cr, 0x8AA0B8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

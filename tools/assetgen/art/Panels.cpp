/*
 * Draws the shared parts of the menu look with cairo: glass panels, glowing titles with a fading
 * rule, lamp sockets and the credits strip. Each function builds its path and fills or strokes it
 * at once, so no call leaves a path behind for the next.
 */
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
    // The body is inset 3 pixels so the glow rings stay within the given rectangle; fill_preserve
    // keeps this path for the edge stroke below.
    RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, radius);
    CairoPattern fill = CairoPattern::Linear(0, y, 0, y + h);
    fill.AddStop(0, bright ? 0x16305A : 0x0E1838, 0.88);
    fill.AddStop(0.5, bright ? 0x0C1C40 : 0x070E26, 0.84);
    fill.AddStop(1, bright ? 0x0A1634 : 0x050A1A, 0.9);
    fill.SetSource(cr);
    cairo_fill_preserve(cr);
    CairoPattern edge = CairoPattern::Linear(x, y, x + w, y + h);
    edge.AddStop(0, 0xBFF8FF, bright ? 1.0 : 0.9);
    edge.AddStop(0.4, EdgeCyan, bright ? 1.0 : 0.75);
    edge.AddStop(1, 0x1A6AA0, bright ? 0.95 : 0.7);
    edge.SetSource(cr);
    cairo_set_line_width(cr, bright ? 2.2 : 1.6);
    cairo_stroke(cr);
    // Sheen on the upper part of the glass.
    RoundedRect(cr, x + 6, y + 6, w - 12, std::min(h * 0.4, 40.0), radius * 0.7);
    CairoPattern sheen = CairoPattern::Linear(0, y + 6, 0, y + 6 + std::min(h * 0.4, 40.0));
    sheen.AddStop(0, 0xFFFFFF, bright ? 0.14 : 0.08);
    sheen.AddStop(1, 0xFFFFFF, 0);
    sheen.SetSource(cr);
    cairo_fill(cr);
}

void PanelTitle(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    UseFont(cr, Face::Title, size);
    GlowText(cr, text, cx, y, Align::Center, 0xF0FCFF, EdgeCyan, 0.5);
    // The rule reaches 40 pixels past each end of the text and sits 8 pixels under the baseline.
    const double half = TextWidth(cr, text) / 2 + 40;
    CairoPattern rule = CairoPattern::Linear(cx - half, 0, cx + half, 0);
    rule.AddStop(0, EdgeCyan, 0);
    rule.AddStop(0.5, EdgeCyan, 0.9);
    rule.AddStop(1, EdgeCyan, 0);
    rule.SetSource(cr);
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

void CreditsStrip(cairo_t* cr, const Box& r) {
    RoundedRect(cr, r.X, r.Y, r.W, r.H, 5);
    SetColor(cr, 0x010205, 0.92);
    cairo_fill_preserve(cr);
    SetColor(cr, EdgeCyan, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

/*
 * Path helpers for the painter: MirrorPath builds a closed path symmetric about x = cx, and
 * Outline strokes the current path in dark, round-joined lines.
 */
#include "Shapes.hpp"

#include <iterator>

#include "Draw.hpp"

void MirrorPath(cairo_t* cr, double cx, std::initializer_list<std::pair<double, double>> half) {
    cairo_new_sub_path(cr);
    for (const auto& [dx, y] : half) {
        cairo_line_to(cr, cx + dx, y);
    }
    // Going back through the half mirrored joins both sides end to end: cx 10, half (2,0),(3,5)
    // gives (12,0),(13,5),(7,5),(8,0).
    for (auto it = std::rbegin(half); it != std::rend(half); ++it) {
        cairo_line_to(cr, cx - it->first, it->second);
    }
    cairo_close_path(cr);
}

void Outline(cairo_t* cr, double width) {
    SetColor(cr, 0x10121A, 0.9);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

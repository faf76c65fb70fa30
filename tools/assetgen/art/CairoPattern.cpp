/*
 * Wraps cairo's gradient objects: the factories hand a freshly created pattern to the private
 * constructor, AddStop converts a 0xRRGGBB colour through FromRgb into cairo's doubles, and the
 * destructor drops this object's reference when it leaves scope.
 */
#include "CairoPattern.hpp"

#include "Draw.hpp"

CairoPattern CairoPattern::Linear(double x0, double y0, double x1, double y1) {
    return CairoPattern(cairo_pattern_create_linear(x0, y0, x1, y1));
}

CairoPattern CairoPattern::Radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1) {
    return CairoPattern(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1));
}

CairoPattern::CairoPattern(cairo_pattern_t* pattern) : m_pattern(pattern) {}

CairoPattern::~CairoPattern() {
    cairo_pattern_destroy(m_pattern);
}

void CairoPattern::AddStop(double offset, uint32_t rgb, double alpha) {
    const Rgba c = FromRgb(rgb, alpha);
    cairo_pattern_add_color_stop_rgba(m_pattern, offset, c.r, c.g, c.b, c.a);
}

void CairoPattern::SetSource(cairo_t* cr) const {
    cairo_set_source(cr, m_pattern);
}

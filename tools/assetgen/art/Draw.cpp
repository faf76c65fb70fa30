/*
 * Implements the shared drawing helpers: conversion between 0xRRGGBB integers and Rgba doubles,
 * path builders, gradient fills built on CairoPattern, a per-pixel shader blitter and a seeded
 * scatter. Channels stay as doubles in [0, 1] while drawing and are packed back to bytes with
 * clamping and rounding. The gradient helpers set the source and fill, and FillMetal and
 * FillCylinder leave the path in place.
 */
#include "Draw.hpp"

#include <algorithm>
#include <cmath>

#include "Noise.hpp"

namespace {

double Channel(uint32_t rgb, int shift) {
    return ((rgb >> shift) & 0xFF) / 255.0;
}

uint32_t Pack(double v) {
    // Clamps before scaling, so out-of-range values saturate: 1.2 packs to 255, and 0.5 packs to
    // 128 (127.5 + 0.5 truncated).
    return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace

Rgba FromRgb(uint32_t rgb, double alpha) {
    return {Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    // `t` is not clamped, so values outside [0, 1] extrapolate; MixRgb's Pack then clamps each
    // channel.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint32_t MixRgb(uint32_t a, uint32_t b, double t) {
    const Rgba m = Mix(FromRgb(a), FromRgb(b), t);
    return Pack(m.r) << 16 | Pack(m.g) << 8 | Pack(m.b);
}

double SmoothStep(double a, double b, double x) {
    // Example: SmoothStep(0, 10, 2.5) gives t = 0.25 and 0.0625 * 2.5 = 0.15625, and the midpoint
    // 5 gives exactly 0.5.
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

uint32_t Shade(uint32_t rgb, double factor) {
    const Rgba c = FromRgb(rgb);
    // Each channel is multiplied, then clamped by Pack: a channel of 200 times 1.45 comes to about
    // 290 and saturates at 255, so very bright bases lose some contrast in FillMetal's highlight.
    return Pack(c.r * factor) << 16 | Pack(c.g * factor) << 8 | Pack(c.b * factor);
}

void SetColor(cairo_t* cr, uint32_t rgb, double alpha) {
    const Rgba c = FromRgb(rgb, alpha);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side, so a 20 x 10 box with radius 8 gets r = 5 and
    // its short ends become full semicircles. The new sub-path keeps the outline from joining an
    // earlier current point.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle is scaled into the ellipse. Restoring the matrix after building the path
    // keeps the path but undoes the scale, so later strokes are not stretched.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, uint32_t rgb, double alpha) {
    GlowEllipse(cr, cx, cy, radius, radius, rgb, alpha);
}

void GlowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t rgb, double alpha) {
    // Zero or negative radii return early, since scaling by 0 would leave a singular matrix.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is defined in the scaled unit space, so one pattern serves any ellipse; alpha
    // falls to 45% at 0.35 of the radius and to 0 at the edge.
    CairoPattern p = CairoPattern::Radial(0, 0, 0, 0, 0, 1);
    p.AddStop(0, rgb, alpha);
    p.AddStop(0.35, rgb, alpha * 0.45);
    p.AddStop(1, rgb, 0);
    p.SetSource(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void FillMetal(cairo_t* cr, double x, double y, double w, double h, uint32_t base) {
    // The gradient runs from the top-left corner to a point 60% across the bottom edge, so the
    // bright end is at the top left.
    CairoPattern p = CairoPattern::Linear(x, y, x + w * 0.6, y + h);
    p.AddStop(0, Shade(base, 1.45));
    p.AddStop(0.45, base);
    p.AddStop(1, Shade(base, 0.45));
    p.SetSource(cr);
    cairo_fill_preserve(cr);
}

void FillCylinder(cairo_t* cr, double x0, double x1, uint32_t base) {
    // The gradient is horizontal only, so it depends on x alone and y0 = 0 is arbitrary.
    CairoPattern p = CairoPattern::Linear(x0, 0, x1, 0);
    p.AddStop(0, Shade(base, 0.7));
    p.AddStop(0.3, Shade(base, 1.25));
    p.AddStop(0.55, base);
    p.AddStop(1, Shade(base, 0.45));
    p.SetSource(cr);
    cairo_fill_preserve(cr);
}

void PaintPixels(cairo_t* cr, double x, double y, int w, int h, const PixelShader& shader) {
    // Scratch surface of w x h device pixels. The stride may exceed 4 * w, hence the separate row
    // pointer for each py.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * stride);
        for (int px = 0; px < w; ++px) {
            const Rgba c = shader(px + 0.5, py + 0.5);
            const double a = std::clamp(c.a, 0.0, 1.0);
            // Cairo keeps premultiplied texels.
            row[px] = Pack(a) << 24 | Pack(c.r * a) << 16 | Pack(c.g * a) << 8 | Pack(c.b * a);
        }
    }
    // Marks the direct writes so cairo uses them. The paint goes through the current transform and
    // clip, so the block lands at (x, y) in user space.
    cairo_surface_mark_dirty(layer);
    cairo_set_source_surface(cr, layer, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(layer);
}

void Scatter(int count, uint32_t seed, const std::function<void(int, double, double, double)>& place) {
    for (int i = 0; i < count; ++i) {
        // Point i uses indices 3i, 3i+1 and 3i+2, so no two points share an index and raising
        // `count` leaves the earlier points' arguments unchanged.
        place(i, Dice(3 * i, seed), Dice(3 * i + 1, seed), Dice(3 * i + 2, seed));
    }
}

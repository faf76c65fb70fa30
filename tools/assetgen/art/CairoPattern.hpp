#pragma once

#include <cairo.h>

#include <cstdint>

// One cairo gradient, destroyed when it goes out of scope, so no painter can leak a pattern on any
// path. Neither copyable nor movable: the factories rely on guaranteed copy elision. A context that
// has the gradient as its source holds its own reference, so the gradient may die before the
// context is done with it.
class CairoPattern {
public:
    // Gradient along the line (x0, y0) .. (x1, y1), in user space.
    static CairoPattern Linear(double x0, double y0, double x1, double y1);
    // Gradient between the circle (cx0, cy0, r0) and the circle (cx1, cy1, r1), in user space.
    static CairoPattern Radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1);

    CairoPattern(const CairoPattern&) = delete;
    CairoPattern& operator=(const CairoPattern&) = delete;
    ~CairoPattern();

    // Colour stop at `offset` in [0, 1]: 0xRRGGBB plus alpha in [0, 1].
    void AddStop(double offset, uint32_t rgb, double alpha = 1.0);
    // Makes this gradient the source of `cr`.
    void SetSource(cairo_t* cr) const;

private:
    explicit CairoPattern(cairo_pattern_t* pattern);

    cairo_pattern_t* m_pattern;
};

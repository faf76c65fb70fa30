/*
 * Evaluates piecewise curves. The constructor asserts sorted times and, for exponential shape,
 * positive values. At finds the segment holding a time and interpolates in it, linearly or
 * geometrically.
 */
#include "Curve.hpp"

#include <cassert>
#include <cmath>

Curve::Curve(std::initializer_list<Point> points, Shape shape) : m_points(points), m_shape(shape) {
    assert(!m_points.empty());
    for (size_t i = 1; i < m_points.size(); ++i) {
        assert(m_points[i].time >= m_points[i - 1].time);
    }
    if (m_shape == Shape::Exponential) {
        for ([[maybe_unused]] const Point& p : m_points) {
            assert(p.value > 0.0);
        }
    }
}

Curve::Curve(double constant) : m_points{{0.0, constant}}, m_shape(Shape::Linear) {}

double Curve::At(double seconds) const {
    if (seconds <= m_points.front().time) {
        return m_points.front().value;
    }
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Point& a = m_points[i - 1];
        const Point& b = m_points[i];
        // The strict comparison passes over segments whose two points share a time, so they never
        // divide by zero.
        if (seconds < b.time) {
            const double f = (seconds - a.time) / (b.time - a.time);
            if (m_shape == Shape::Exponential) {
                // For example, from 100 to 400 at f = 0.5 this gives 100 * 2 = 200.
                return a.value * std::pow(b.value / a.value, f);
            }
            return a.value + (b.value - a.value) * f;
        }
    }
    return m_points.back().value;
}

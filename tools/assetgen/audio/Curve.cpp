#include "Curve.hpp"

#include <cassert>
#include <cmath>

Curve::Curve(std::initializer_list<Point> points, Shape shape) : points_(points), shape_(shape) {
    assert(!points_.empty());
    for (size_t i = 1; i < points_.size(); ++i) {
        assert(points_[i].time >= points_[i - 1].time);
    }
    if (shape_ == Shape::Exponential) {
        for ([[maybe_unused]] const Point& p : points_) {
            assert(p.value > 0.0);
        }
    }
}

Curve::Curve(double constant) : points_{{0.0, constant}}, shape_(Shape::Linear) {}

double Curve::At(double seconds) const {
    if (seconds <= points_.front().time) {
        return points_.front().value;
    }
    for (size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        if (seconds < b.time) {
            const double f = (seconds - a.time) / (b.time - a.time);
            if (shape_ == Shape::Exponential) {
                return a.value * std::pow(b.value / a.value, f);
            }
            return a.value + (b.value - a.value) * f;
        }
    }
    return points_.back().value;
}

#pragma once

#include <initializer_list>
#include <vector>

// A value that changes over time, given as breakpoints (time in seconds, value). Used for amplitude
// envelopes, pitch sweeps and filter sweeps alike. Before the first point the curve holds the first
// value, after the last point the last value.
class Curve {
public:
    enum class Shape {
        Linear,
        // Interpolates in the logarithm, so sweeps sound even to the ear. Every value must be > 0.
        Exponential
    };
    struct Point {
        double time;
        double value;
    };

    // Points must be in increasing time order and there must be at least one.
    Curve(std::initializer_list<Point> points, Shape shape = Shape::Linear);
    explicit Curve(double constant);

    [[nodiscard]] double At(double seconds) const;

private:
    std::vector<Point> m_points;
    Shape m_shape;
};

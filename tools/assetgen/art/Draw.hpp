#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "CairoPattern.hpp"

// Small drawing vocabulary shared by the painters. Colours are 0xRRGGBB plus a separate alpha in
// [0, 1]; light always comes from the top left.

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

// A rectangle in pixels: of the 800 x 600 screen, or of a picture once offset to its corner.
struct Box {
    double X = 0, Y = 0, W = 0, H = 0;

    double Right() const { return X + W; }
    double Bottom() const { return Y + H; }
    // The same rectangle seen from a picture whose top-left corner lies at (x, y).
    Box From(double x, double y) const { return {X - x, Y - y, W, H}; }
    bool Contains(const Box& inner) const {
        return inner.X >= X && inner.Y >= Y && inner.Right() <= Right() && inner.Bottom() <= Bottom();
    }
    bool Overlaps(const Box& other) const {
        return other.X < Right() && X < other.Right() && other.Y < Bottom() && Y < other.Bottom();
    }
};

Rgba FromRgb(uint32_t rgb, double alpha = 1.0);
// Linear blend: t = 0 gives a, t = 1 gives b.
Rgba Mix(const Rgba& a, const Rgba& b, double t);
uint32_t MixRgb(uint32_t a, uint32_t b, double t);
// 0 below a, 1 above b, a smooth S-curve between (b < a runs the curve the other way).
double SmoothStep(double a, double b, double x);
// Multiplies the colour channels (brightens when factor > 1, clamped), keeping hue.
uint32_t Shade(uint32_t rgb, double factor);

void SetColor(cairo_t* cr, uint32_t rgb, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A soft round glow: radial gradient from `alpha` at the centre to 0 at `radius`.
void Glow(cairo_t* cr, double cx, double cy, double radius, uint32_t rgb, double alpha);
// The same, stretched into an ellipse.
void GlowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t rgb, double alpha);

// Fills the current path with a top-left-lit metal gradient (light .. base .. dark) and keeps the path.
void FillMetal(cairo_t* cr, double x, double y, double w, double h, uint32_t base);

// Fills the current path as a metal cylinder running up the picture between x0 and x1: a bright
// band left of the middle (the light is at the top left), dark at the right edge. Keeps the path.
void FillCylinder(cairo_t* cr, double x0, double x1, uint32_t base);

// Computes every pixel of a w x h block at (x, y) (in the current user space) with `shader`, sampled at
// pixel centres in block coordinates, and composites it over what is there. Used for noise surfaces.
using PixelShader = std::function<Rgba(double x, double y)>;
void PaintPixels(cairo_t* cr, double x, double y, int w, int h, const PixelShader& shader);

// Repeatable scatter: calls `place(i, u, v, s)` for `count` points with u, v, s uniform in [0, 1).
void Scatter(int count, uint32_t seed, const std::function<void(int, double, double, double)>& place);

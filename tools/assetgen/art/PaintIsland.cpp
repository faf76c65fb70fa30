/*
 * Paints a floating island plate pixel by pixel: each pixel's distance from the centre is compared
 * with a jagged outline, giving transparency outside, a bevelled metal collar in the outer band
 * and lit, veined rock inside. RockEdge supplies that outline as a radius for any angle. After the
 * pixels, deck plates and lamps are drawn with ATOP so they land only on the plate. Index picks
 * one of three looks and sets the seed, so a given Index always gives the same island.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "Draw.hpp"
#include "Noise.hpp"
#include "Painters.hpp"
#include "Shapes.hpp"

namespace {

struct IslandLook {
    uint32_t rockLow, rockHigh, vein;
    bool glowing;
    uint32_t lamp;
};

constexpr IslandLook Looks[] = {
    {0x3A3028, 0x9A8A74, 0x5A4A3A, false, 0x3FE0FF},
    {0x4A2218, 0xB86A48, 0x6A2A1A, false, 0xFFB030},
    {0x1E2A3A, 0x7A90A8, 0x4AE0FF, true, 0x7AFFB0},
};

// The plate's outline as a ring of rocky corners: radius by angle, straight between corners.
class RockEdge {
public:
    // Each corner's angle moves by (die - 0.5) times half a corner spacing; the ellipse radius at
    // that angle comes from the polar ellipse formula and is then scaled by 0.8 + 0.2 times a
    // second die.
    RockEdge(double rx, double ry, uint32_t seed) {
        for (int k = 0; k < Corners; ++k) {
            const double a = (k + (Dice(k, seed) - 0.5) * 0.5) * 2 * M_PI / Corners;
            const double base = rx * ry / std::hypot(ry * std::cos(a), rx * std::sin(a));
            m_radius[k] = base * (0.8 + 0.2 * Dice(k + 40, seed));
        }
    }
    // Maps atan2's range onto 0 to 2 pi, then into corner units, and interpolates linearly between
    // neighbours as if corners were evenly spaced: for a = pi, f = 8.5, halfway between corners 8
    // and 9. The modulo wraps a full turn (f = 17) to corner 0 and joins the last corner to the
    // first.
    double At(double a) const {
        const double f = (a < 0 ? a + 2 * M_PI : a) / (2 * M_PI) * Corners;
        const int k = static_cast<int>(f) % Corners;
        const double t = f - std::floor(f);
        return m_radius[k] + (m_radius[(k + 1) % Corners] - m_radius[k]) * t;
    }

private:
    static constexpr int Corners = 17;
    double m_radius[Corners];
};

}  // namespace

void PaintIsland(cairo_t* cr, const Tile& t) {
    const IslandLook& look = Looks[t.Index % 3];
    const uint32_t seed = 0x150 + t.Index * 31;
    const double cx = t.W / 2, cy = t.H / 2 + 2;
    // Wide enough to reach the bottom of the tile, so the plate meets the invisible wall below.
    const RockEdge outline(t.W / 2 - 3, t.H / 2 - 3, seed);
    // Width in px of the metal collar band inside the outline.
    const double rim = 7;
    PaintPixels(cr, 0, 0, static_cast<int>(t.W), static_cast<int>(t.H), [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double d = std::hypot(dx, dy);
        const double a = std::atan2(dy, dx);
        const double r = outline.At(a);
        // One pixel of slack past the outline lets edgeAlpha smooth the edge: alpha is 1 half a
        // pixel inside the outline and 0 half a pixel outside.
        if (d > r + 1) {
            return Rgba{};
        }
        const double edgeAlpha = std::clamp(r - d + 0.5, 0.0, 1.0);
        if (r - d < rim) {
            // The metal collar: plates with seams, lit where they face the top-left light.
            const double facing = -(dx * -0.7 + dy * -0.7) / (d + 1e-6);
            // across runs from 0 at the outer edge to 1 at the collar's inner edge; its outer 18%
            // and inner 14% are darkened as bevels.
            const double across = (r - d) / rim;
            Rgba m = Mix(FromRgb(0x4A5666), FromRgb(0xE8EEF4), 0.5 - 0.5 * facing);
            m = Mix(m, FromRgb(0x1A2028), across < 0.18 || across > 0.86 ? 0.7 : 0.0);
            // Arc length over 22 gives one plate per 22 px of rim; adding 100 keeps the fmod
            // argument positive for negative angles. Seams take the first 6% of each plate, a
            // bright rivet its middle.
            const double along = std::fmod(a * r / 22 + 100, 1.0);
            if (along < 0.06) {
                m = Mix(m, FromRgb(0x10141A), 0.8);
            } else if (across > 0.38 && across < 0.62 && std::fabs(along - 0.5) < 0.05) {
                m = Mix(m, FromRgb(0xFFFFFF), 0.6);
            }
            m.a = edgeAlpha;
            return m;
        }
        // Rock: a height field lit from the top left.
        const double s = 1 / 20.0;
        const double h0 = Fbm(x * s, y * s, 5, seed);
        // One-pixel differences give the slope: surfaces whose height drops toward the bottom
        // right face the top-left light and brighten, with the light factor clamped to 0 to 1.25.
        const double hx = Fbm((x + 1) * s, y * s, 5, seed) - h0;
        const double hy = Fbm(x * s, (y + 1) * s, 5, seed) - h0;
        const double light = std::clamp(0.55 - (hx + hy) * 45, 0.0, 1.25);
        Rgba c = Mix(FromRgb(look.rockLow), FromRgb(look.rockHigh), std::clamp(h0 * 1.4 - 0.2, 0.0, 1.0));
        c = Rgba{c.r * (0.4 + light), c.g * (0.4 + light), c.b * (0.4 + light), 1};
        const double vein = Ridged(x / 36.0, y / 36.0, 3, seed + 4);
        c = Mix(c, FromRgb(look.vein), SmoothStep(0.45, 0.85, vein) * (look.glowing ? 0.95 : 0.5));
        // In shadow just inside the collar: the rock lies lower than its rim.
        c = Mix(c, FromRgb(0x000000), SmoothStep(rim + 8, rim, r - d) * 0.55);
        c.a = 1;
        return c;
    });
    // Bolted deck plates and landing lights on top of the rock.
    cairo_save(cr);
    // ATOP keeps the three deck plates on the plate's painted pixels; each plate gets four bolts 3
    // px in from its corners.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Scatter(3, seed + 9, [&](int, double u, double v, double s) {
        const double w = 20 + 14 * s, h = 12 + 8 * s;
        const double x = cx - 40 + u * 80 - w / 2, y = cy - 50 + v * 100 - h / 2;
        RoundedRect(cr, x, y, w, h, 2);
        FillMetal(cr, x, y, w, h, 0x8A96A6);
        Outline(cr, 1.2);
        for (double bx : {x + 3, x + w - 3}) {
            for (double by : {y + 3, y + h - 3}) {
                cairo_arc(cr, bx, by, 1.1, 0, 2 * M_PI);
                SetColor(cr, 0x20262E);
                cairo_fill(cr);
            }
        }
    });
    // Ten lamps at half the rim width inside the outline, in the middle of the collar.
    for (int k = 0; k < 10; ++k) {
        const double a = k * 2 * M_PI / 10 + 0.3;
        const double r = outline.At(a) - rim / 2;
        Glow(cr, cx + r * std::cos(a), cy + r * std::sin(a), 3.5, look.lamp, 1.0);
    }
    cairo_restore(cr);
}

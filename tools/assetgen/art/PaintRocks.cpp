/*
 * Paints meteorites, their fire or ice tails, a drifting fish and a comet, one frame per tile
 * chosen by t.Index. The per-pixel painters hand PaintPixels a lambda that returns a colour, with
 * edge coverage in alpha, driven by seeded Fbm or Ridged noise. Ramp turns a 0..1 value into a
 * colour along a table of stops, and both the lava veins and the tails use it. Each loop closes
 * because its angle or scroll reaches a full turn or period at the tile count.
 */
#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Noise.hpp"
#include "Painters.hpp"

namespace {

// Spreads t over count - 1 segments and clamps the segment index so t = 1 stays in the last one.
// With count 4, t = 0.5 gives 1.5, which mixes stops 1 and 2 half and half; t = 1 gives stop 3 at
// full weight.
Rgba Ramp(const uint32_t* stops, int count, double t) {
    t = std::clamp(t, 0.0, 1.0) * (count - 1);
    const int i = std::min(static_cast<int>(t), count - 2);
    return Mix(FromRgb(stops[i]), FromRgb(stops[i + 1]), t - i);
}

}  // namespace

void PaintMeteorite(cairo_t* cr, const Tile& t, int kind) {
    // Each kind gets its own seed, so shape, craters and veins differ between kinds but are
    // identical in every frame.
    const uint32_t seed = 0x3E0 + kind * 77;
    const double c = t.W / 2, baseR = t.W / 2 - 5;
    // One full tumble over the ten tiles; the light stays fixed at the top left.
    const double turn = t.Index * 2 * M_PI / 10;
    const double ct = std::cos(turn), st = std::sin(turn);
    // The edge radius comes from noise sampled on a circle, so angles -π and π give the same value
    // and the outline has no seam. For n from 0 to 1 the radius runs from 0.78 to 1.14 times
    // baseR.
    auto outline = [&](double a) {
        const double n = Fbm(std::cos(a) * 1.3 + 9, std::sin(a) * 1.3 + 9, 3, seed);
        return baseR * (0.78 + 0.36 * n);
    };
    PaintPixels(cr, 0, 0, static_cast<int>(t.W), static_cast<int>(t.H), [&](double x, double y) {
        const double dx = x - c, dy = y - c;
        // Rock-local coordinates: turning the rock is turning the sample point back.
        const double lx = dx * ct + dy * st, ly = -dx * st + dy * ct;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double r = outline(std::atan2(ly, lx));
        // Pixels more than one pixel past the edge stay clear; the band up to r + 1 is kept so the
        // final alpha can fade the edge.
        if (d > r + 1) {
            return Rgba{};
        }
        const double s = 1 / 9.0;
        // Height is smooth noise plus four craters placed and sized by Dice on the seed, all in
        // rock coordinates so they turn with the rock. Inside a crater (e < 1) the height dips by
        // up to 0.35 at the centre. From e = 1 to 1.3 a rim rises, reaching 0.075 at e = 1 and
        // fading to 0.
        auto height = [&](double px, double py) {
            double h = Fbm(px * s + 20, py * s + 20, 4, seed + 1);
            for (int k = 0; k < 4; ++k) {
                const double kx = (Dice(k, seed) - 0.5) * baseR * 1.2,
                             ky = (Dice(k + 9, seed) - 0.5) * baseR * 1.2;
                const double kr = 3 + 4 * Dice(k + 18, seed);
                const double e = std::hypot(px - kx, py - ky) / kr;
                if (e < 1.3) {
                    h += e < 1 ? -0.35 * (1 - e * e) : 0.25 * (1.3 - e);
                }
            }
            return h;
        };
        const double h0 = height(lx, ly);
        // Gradient in rock space, turned back to screen space for lighting.
        const double gx = height(lx + 0.7, ly) - h0, gy = height(lx, ly + 0.7) - h0;
        // Rotating by +turn undoes the rotation that produced lx and ly.
        const double sx = gx * ct - gy * st, sy = gx * st + gy * ct;
        // nz treats the disc as a dome: 1 at the centre and falling near the edge, with r + 2
        // keeping it above zero at the rim. The height gradient, scaled by 5, then tilts the
        // normal to show craters.
        const double nz = std::sqrt(std::max(0.0, 1 - (d / (r + 2)) * (d / (r + 2))));
        double nx = dx / (r + 2) - sx * 5, ny = dy / (r + 2) - sy * 5;
        const double len = std::sqrt(nx * nx + ny * ny + nz * nz) + 1e-9;
        // The light direction (-0.6, -0.6, 0.53) is close to unit length and points up-left and
        // out of the screen, since y grows downward. The 1e-9 in len prevents division by zero.
        const double light = std::max(0.0, (nx * -0.6 + ny * -0.6 + nz * 0.53) / len);
        Rgba col;
        if (kind == 2) {
            // Ice: crystal facets from banded height, cold blue with sharp white glints.
            const double facet = std::floor(h0 * 7) / 7;
            col = Mix(FromRgb(0x4A7AB0), FromRgb(0xD8F4FF), facet);
            // The eighth power leaves a glint only where the surface faces the light almost
            // squarely: light 0.9 gives 0.43, while 0.7 gives 0.06.
            const double glint = std::pow(light, 8);
            col = Mix(col, FromRgb(0xFFFFFF), glint);
            col = Rgba{col.r * (0.35 + 0.8 * light), col.g * (0.35 + 0.8 * light),
                       col.b * (0.4 + 0.75 * light), 1};
        } else {
            // kind 1 gets its own darker tones and lava veins; any kind other than 1 or 2 gets
            // plain rock with no veins.
            const uint32_t low = kind == 1 ? 0x241612 : 0x3A2E26;
            const uint32_t high = kind == 1 ? 0x6A4A3A : 0xA89078;
            // h0 * 1.4 - 0.2 stretches heights from about 0.14 to 0.86 across the full tone range.
            col = Mix(FromRgb(low), FromRgb(high), std::clamp(h0 * 1.4 - 0.2, 0.0, 1.0));
            col = Rgba{col.r * (0.25 + 1.0 * light), col.g * (0.25 + 1.0 * light),
                       col.b * (0.25 + 1.0 * light), 1};
            if (kind == 1) {
                // Molten cracks glow whatever the light.
                const double vein = SmoothStep(0.5, 0.9, Ridged(lx / 12 + 3, ly / 12 + 3, 3, seed + 5));
                static const uint32_t lava[] = {0x8A1A00, 0xE03A00, 0xFF8A10, 0xFFE080};
                // The vein value both picks the colour along the lava ramp and sets how much of it
                // covers the lit rock, so faint veins stay near the first stop and strong ones
                // reach the last.
                col = Mix(col, Ramp(lava, 4, vein), vein);
                // Hot side facing the flight (down).
                col = Mix(col, FromRgb(0xFF6A10), SmoothStep(0.2, 1.0, dy / r) * 0.35);
            }
        }
        // Alpha fades over one pixel at the edge: d = r gives 0.5, d = r + 0.5 gives 0, and pixels
        // well inside get 1.
        col.a = std::clamp(r - d + 0.5, 0.0, 1.0);
        return col;
    });
}

void PaintRockTail(cairo_t* cr, const Tile& t, bool fire) {
    static const uint32_t fireRamp[] = {0x3A0A04, 0xB02A06, 0xFF7A10, 0xFFD050, 0xFFFFE0};
    static const uint32_t iceRamp[] = {0x0A1A3A, 0x2A6AC0, 0x6AC8FF, 0xC8F4FF, 0xFFFFFF};
    const uint32_t* ramp = fire ? fireRamp : iceRamp;
    // The tail's root is the bottom edge (y = H), and the tail narrows upward to 1.5 pixels at y =
    // 0.
    const double cx = t.W / 2, root = t.H;
    const double rootWidth = t.W / 2 - 2;
    // The noise scrolls up by exactly one period over the 16 tiles, so the loop has no seam.
    const double shift = t.Index / 16.0;
    PaintPixels(cr, 0, 0, static_cast<int>(t.W), static_cast<int>(t.H), [&](double x, double y) {
        const double along = (root - y) / root;  // 0 at the rock, 1 at the tip
        const double width = rootWidth * std::pow(1 - along, 0.6) + 1.5;
        const double n = Fbm(x / t.W * 3, (y / root + shift) * 4, 4, fire ? 0x7A1 : 0x7A2, 0, 4);
        // Noise shifts the centre line sideways by up to 0.4 of the local width for n from 0 to 1,
        // so the tail wavers as the noise scrolls.
        const double across = std::fabs(x - cx + (n - 0.5) * width * 0.8) / width;
        if (across >= 1) {
            return Rgba{};
        }
        // Worked case for fire at along 0.5, on the centre line, with n = 0.5: body = 0.5^1.1 ≈
        // 0.467, heat ≈ 0.467, which falls between ramp stops 1 and 2, and alpha ≈ 0.75.
        const double body = (1 - across * across) * std::pow(1 - along, fire ? 1.1 : 1.4);
        const double heat = std::clamp(body * (0.55 + 0.9 * n), 0.0, 1.0);
        Rgba c = Ramp(ramp, 5, heat);
        // Alpha is full from heat 0.625 upward; ice tails never exceed 0.8.
        c.a = std::clamp(heat * 1.6, 0.0, 1.0) * (fire ? 1.0 : 0.8);
        return c;
    });
}

void PaintFish(cairo_t* cr, const Tile& t) {
    // A little glowing drifter, head up: body, two fins beating and a tail that swings through the loop.
    const double phase = t.Index / 6.0 * 2 * M_PI;
    const double cx = t.W / 2;
    // The tail base at y 18 stays fixed while the tip swings up to 4 pixels each way and the
    // middle control points half that.
    const double swing = std::sin(phase) * 4;
    GlowEllipse(cr, cx, 13, 11, 13, 0x3AFFD0, 0.35);
    // Tail.
    cairo_move_to(cr, cx - 3, 18);
    cairo_curve_to(cr, cx - 3 + swing * 0.5, 24, cx - 6 + swing, 28, cx - 6 + swing, 31);
    cairo_line_to(cr, cx + 6 + swing, 31);
    cairo_curve_to(cr, cx + 6 + swing, 28, cx + 3 + swing * 0.5, 24, cx + 3, 18);
    cairo_close_path(cr);
    SetColor(cr, 0x2AD8C0, 0.85);
    cairo_fill(cr);
    // Fins.
    const double beat = 3 + 3 * (0.5 + 0.5 * std::cos(phase));
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + s * 4, 9);
        cairo_curve_to(cr, cx + s * (6 + beat), 8, cx + s * (6 + beat), 16, cx + s * 4, 16);
        cairo_close_path(cr);
        SetColor(cr, 0x7AFFE8, 0.75);
        cairo_fill(cr);
    }
    // Body with a bright belly line.
    Ellipse(cr, cx, 12, 5, 9);
    CairoPattern p = CairoPattern::Linear(cx - 5, 3, cx + 5, 21);
    p.AddStop(0, 0xE0FFF8);
    p.AddStop(0.5, 0x4AF0D0);
    p.AddStop(1, 0x1A8A9A);
    p.SetSource(cr);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, cx + s * 2.2, 7, 1.3, 0, 2 * M_PI);
        SetColor(cr, 0x0A2A3A);
        cairo_fill(cr);
    }
}

void PaintComet(cairo_t* cr, const Tile& t) {
    const double cx = t.W / 2, head = 14;
    const double shift = t.Index / 15.0;
    PaintPixels(cr, 0, 0, static_cast<int>(t.W), static_cast<int>(t.H), [&](double x, double y) {
        // along is 0 at the head (y 14) and above it and 1 at the bottom, so the tail widens from
        // 4 to 20 pixels.
        const double along = std::max(0.0, (y - head) / (t.H - head));
        const double width = 4 + 16 * std::pow(along, 0.6);
        const double n = Fbm(x / t.W * 3, (y / t.H - shift) * 5, 3, 0xC03, 0, 5);
        const double across = std::fabs(x - cx) / width;
        // Above the head the tail adds nothing. The head's own glow, exp(-3 dh²) with dh counted
        // in 12-pixel units, then wins where it is larger; 12 pixels from the head it is about
        // 0.05.
        double a = y < head ? 0 : std::max(0.0, 1 - across) * std::pow(1 - along, 1.3) * (0.5 + 0.8 * n);
        const double dh = std::hypot(x - cx, y - head) / 12;
        a = std::max(a, std::exp(-dh * dh * 3));
        // The colour leans whiter close to the head and where the tail is denser.
        Rgba c = Mix(FromRgb(0x5AB0FF), FromRgb(0xFFFFFF), std::exp(-dh * dh * 2) + a * 0.3);
        c.a = std::clamp(a, 0.0, 1.0);
        return c;
    });
    // The head glow is drawn last so it lies over the pixel layer.
    Glow(cr, cx, head, 5, 0xFFFFFF, 1.0);
}

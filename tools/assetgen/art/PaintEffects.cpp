/*
 * Paints one frame of an explosion animation into a tile. LookOf maps each Blast style to colours
 * and flags. PaintExplosion turns the tile index into a progress p in [0, 1] and paints a noisy
 * smoke cloud under a fireball pixel by pixel. It then adds a white flash, an optional shockwave
 * ring, debris and, for sparks, electric forks, all sized from p so that consecutive tiles form
 * the sequence.
 */
#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Noise.hpp"
#include "Painters.hpp"

namespace {

// The colours of one kind of blast, hottest first, and what it leaves behind.
struct BlastLook {
    // The hottest colour comes first; FireColour reads the array in reverse as heat rises.
    uint32_t fire[4];
    uint32_t smoke;
    uint32_t debris;
    double smokeAmount;  // 0 = none (energy bursts), 1 = thick
    int debrisCount;
    bool shockwave;
    bool shards;  // angular splinters instead of round debris
};

BlastLook LookOf(Blast style) {
    switch (style) {
        case Blast::Spark:
            return {{0xFFFFFF, 0xBFF8FF, 0x3FC8FF, 0x1A4AC0}, 0x2A3A5A, 0xBFF8FF, 0.0, 8, false, false};
        case Blast::Ice:
            return {{0xFFFFFF, 0xD0F4FF, 0x6AB8F0, 0x2A5AA0}, 0x8AA8C8, 0xE8FAFF, 0.6, 14, false, true};
        case Blast::Rock:
            return {{0xFFF0C0, 0xD09A5A, 0x8A6040, 0x4A382A}, 0x5A4A3E, 0x7A6250, 1.0, 16, false, true};
        case Blast::Plasma:
            return {{0xFFFFFF, 0xFFA0F0, 0xE040C8, 0x6A1A8A}, 0x3A1A4A, 0xFFB0F8, 0.2, 8, false, false};
        case Blast::Small:
            return {{0xFFFFFF, 0xFFF07A, 0xFFA020, 0xA04010}, 0x3A3028, 0xFFE07A, 0.15, 6, false, false};
        case Blast::Mega:
            return {{0xFFFFFF, 0xFFE07A, 0xFF7A10, 0x8A1A06}, 0x2A2420, 0xFFB040, 1.0, 22, true, false};
        case Blast::Fire:
            return {{0xFFFFE0, 0xFFD050, 0xFF6A10, 0x9A1A04}, 0x3A2A22, 0xFFA030, 0.7, 14, false, false};
        case Blast::Big:
            break;
    }
    // Blast::Big and any value not listed above fall through to these default colours.
    return {{0xFFFFFF, 0xFFE080, 0xFF7020, 0x901808}, 0x2E2A28, 0xFFB040, 0.9, 16, false, false};
}

Rgba FireColour(const BlastLook& look, double heat) {
    // Heat 0..1 becomes 0..3 across three colour segments, and the min keeps heat 1 in the last
    // segment. Heat 0 gives fire[3] and heat 1 gives fire[0]. Heat 0.5 becomes 1.5, so i = 1 and
    // fire[2] is mixed with fire[1] at weight 0.5.
    heat = std::clamp(heat, 0.0, 1.0) * 3;
    const int i = std::min(static_cast<int>(heat), 2);
    return Mix(FromRgb(look.fire[3 - i]), FromRgb(look.fire[2 - i]), heat - i);
}

}  // namespace

void PaintExplosion(cairo_t* cr, const Tile& t, Blast style, int frames) {
    const BlastLook look = LookOf(style);
    // A single-frame blast is drawn at its start. With 8 frames, Index 7 gives p = 1.
    const double p = frames > 1 ? t.Index / static_cast<double>(frames - 1) : 0;  // 0 .. 1 through the blast
    // The centre is taken from the width alone, on both axes, and the radius leaves one pixel of
    // margin.
    const double c = t.W / 2, maxR = t.W / 2 - 1;
    const uint32_t seed = 0xE00 + static_cast<uint32_t>(style) * 19;
    // Spark (0), Small (0.15) and Plasma (0.2) count as energy bursts and get a tighter fireball
    // edge below.
    const bool energy = look.smokeAmount < 0.3;
    // Fireball: grows fast, cools from white to the darkest fire colour and thins out.
    const double fireR = maxR * (0.38 + 0.6 * std::sqrt(p));
    const double fireFade = 1 - SmoothStep(0.35, 0.85, p);
    // Smoke: rises as the fire dies, then fades to nothing on the last frame.
    const double smokeR = maxR * (0.45 + 0.5 * p);
    const double smokeAlpha =
        look.smokeAmount * SmoothStep(0.2, 0.55, p) * (1 - SmoothStep(0.7, 1.1, p)) * 0.75;
    PaintPixels(cr, 0, 0, static_cast<int>(t.W), static_cast<int>(t.H), [&](double x, double y) {
        const double dx = x - c, dy = y - c;
        const double d = std::sqrt(dx * dx + dy * dy);
        // The noise frequency scales with 1 / width, so the texture looks the same on any tile
        // size; the p offsets make it drift from frame to frame.
        const double s = 3.2 / t.W;
        const double n = Fbm(x * s * 2 + p * 1.5, y * s * 2 - p * 2, 4, seed);
        Rgba out{};
        // Smoke first (behind), lumpy at the edge.
        const double se = d / smokeR + (n - 0.5) * 0.7;
        if (smokeAlpha > 0 && se < 1) {
            Rgba sm = FromRgb(look.smoke);
            // Pixels up and to the left of the centre (negative dx + dy) get brighter smoke,
            // between 0.5 and 1.0 times its colour.
            const double lit = 0.75 + 0.5 * std::clamp(-(dx + dy) / (smokeR * 1.4), -0.5, 0.5);
            sm = Rgba{sm.r * lit, sm.g * lit, sm.b * lit, smokeAlpha * SmoothStep(1, 0.5, se)};
            out = sm;
        }
        const double fe = d / fireR + (n - 0.5) * (energy ? 0.3 : 0.8);
        if (fireFade > 0 && fe < 1) {
            // Heat is highest at the centre and early in the blast, so the core starts hot and
            // cools towards the darker fire colours.
            const double heat = (1 - fe) * (1.15 - p) + n * 0.25;
            Rgba f = FireColour(look, heat);
            const double fa = fireFade * std::clamp((1 - fe) * 2.2, 0.0, 1.0);
            out = Mix(out, Rgba{f.r, f.g, f.b, 1}, fa);
            // Alpha is combined as one layer over another, so smoke under fire only makes the
            // pixel more opaque.
            out.a = out.a + fa * (1 - out.a);
        }
        return out;
    });
    // The opening flash: a white core over the first fifth of the blast.
    const double flash = 1 - SmoothStep(0, 0.25, p);
    if (flash > 0) {
        Glow(cr, c, c, maxR * (0.75 + 0.25 * p), 0xFFFFFF, flash);
        Glow(cr, c, c, maxR * 0.35, 0xFFFFFF, flash);
    }
    // Only Mega has a shockwave. The ring grows from 0.35 to 1.0 maxR as p goes from 0.05 to 0.8,
    // while its alpha and line width drop.
    if (look.shockwave && p > 0.05 && p < 0.8) {
        cairo_arc(cr, c, c, maxR * (0.35 + 0.65 * p / 0.8), 0, 2 * M_PI);
        SetColor(cr, 0xFFE8C0, 0.6 * (1 - p / 0.8));
        cairo_set_line_width(cr, 3 + 4 * (1 - p));
        cairo_stroke(cr);
    }
    // Debris flies out along fixed directions and dims as it goes.
    const double debrisFade = 1 - SmoothStep(0.6, 1.0, p);
    // The seed stays fixed for each style, so every piece keeps its direction u and spread v
    // across frames; only its distance grows, with sqrt(p).
    Scatter(look.debrisCount, seed + 3, [&](int, double u, double v, double sz) {
        const double a = u * 2 * M_PI;
        const double dist = maxR * (0.15 + (0.55 + 0.3 * v) * std::sqrt(p));
        const double x = c + std::cos(a) * dist, y = c + std::sin(a) * dist;
        const double size = std::max(1.2, (1 + sz * 2.2) * t.W / 96 * 1.4);
        if (look.shards) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Shards spin as p grows, with the direction and speed set by v, so neighbouring
            // shards turn different ways.
            cairo_rotate(cr, a + p * 6 * (v - 0.5));
            cairo_move_to(cr, -size * 1.6, 0);
            cairo_line_to(cr, 0, -size);
            cairo_line_to(cr, size * 1.8, size * 0.3);
            cairo_line_to(cr, 0, size);
            cairo_close_path(cr);
            cairo_restore(cr);
            SetColor(cr, look.debris, debrisFade);
            cairo_fill(cr);
        } else {
            // A hot spark with a short streak behind it.
            cairo_move_to(cr, x, y);
            // The streak points back towards the centre and is three sizes long.
            cairo_line_to(cr, x - std::cos(a) * size * 3, y - std::sin(a) * size * 3);
            SetColor(cr, look.debris, 0.6 * debrisFade);
            cairo_set_line_width(cr, size);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            Glow(cr, x, y, size * 1.8, 0xFFFFFF, debrisFade);
        }
    });
    if (style == Blast::Spark) {
        // Electric forks from the centre.
        Scatter(6, seed + 9, [&](int i, double u, double, double) {
            double x = c, y = c;
            const double a = u * 2 * M_PI;
            cairo_move_to(cr, x, y);
            for (int k = 1; k <= 4; ++k) {
                const double r = maxR * (0.2 + 0.7 * std::sqrt(p)) * k / 4;
                // Adding t.Index to the seed re-rolls the jitter on every frame, so the forks
                // flicker while their main angle u stays the same.
                const double j = (Dice(i * 8 + k, seed + t.Index) - 0.5) * 0.6;
                x = c + std::cos(a + j) * r;
                y = c + std::sin(a + j) * r;
                cairo_line_to(cr, x, y);
            }
            SetColor(cr, 0xE0FCFF, 0.9 * (1 - p));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        });
    }
}

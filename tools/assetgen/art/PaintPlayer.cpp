/*
 * Paints the player's sprites: the fighter with its damage frames, gun overlays, shield bubble,
 * engine trail, shots, muzzle flash and the health bar with its frame. DrawPlayerShip works in
 * fixed coordinates about the centre line x 60 and layers wings, pods, nose housings, hull,
 * nozzles and canopy in that order, each covering the last; the help pages also call it for their
 * small ship. Elsewhere a tile's Index picks the variant or frame: damage level, gun type or
 * animation step. Animated painters derive their phase from Index so the frames form a loop.
 */
#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Noise.hpp"
#include "Painters.hpp"
#include "Shapes.hpp"

namespace {

// Silver shades the hull; Cyan is shared by wing stripes, lasers, nozzles and the shield.
constexpr uint32_t Silver = 0xC9D3DE;
constexpr uint32_t Cyan = 0x3FE0FF;

void HullPath(cairo_t* cr) {
    MirrorPath(cr, 60, {{0, 2}, {5, 14}, {10, 34}, {13, 46}, {16, 84}, {11, 97}});
}

void WingPath(cairo_t* cr, bool left) {
    // s mirrors the wing about x 60; each wing spans 12 to 52 px out from the centre line and y 46
    // to 88.
    const double s = left ? -1 : 1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 60 + s * 12, 48);
    cairo_line_to(cr, 60 + s * 38, 46);
    cairo_line_to(cr, 60 + s * 50, 58);
    cairo_line_to(cr, 60 + s * 52, 84);
    cairo_line_to(cr, 60 + s * 30, 88);
    cairo_line_to(cr, 60 + s * 14, 86);
    cairo_close_path(cr);
}

// The wing-tip gun pods: long and narrow, pointed at the front, centred on x 15 and 105.
void PodPath(cairo_t* cr, double cx) {
    // The tip at y 4 widens along two curves to the full 12 px by y 22, then tapers to 6 px at the
    // tail, y 88.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, 4);
    cairo_curve_to(cr, cx + 4, 8, cx + 6, 14, cx + 6, 22);
    cairo_line_to(cr, cx + 6, 80);
    cairo_line_to(cr, cx + 3, 88);
    cairo_line_to(cr, cx - 3, 88);
    cairo_line_to(cr, cx - 6, 80);
    cairo_line_to(cr, cx - 6, 22);
    cairo_curve_to(cr, cx - 6, 14, cx - 4, 8, cx, 4);
    cairo_close_path(cr);
}

// Strokes one thin, half-transparent dark seam; like every cairo_stroke it clears the path.
void PanelLine(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, 0x2A3240, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Scorch, cracks, bared plating and sparks for damage level 1..4, painted only where the hull is.
void Damage(cairo_t* cr, int level, uint32_t seed) {
    // ATOP keeps every mark on the hull's painted pixels. Counts grow with level: three scorches
    // per level, one hole fewer than the level (none at level 1), one crack and two sparks per
    // level.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Scatter(level * 3, seed, [&](int, double u, double v, double s) {
        const double x = 14 + u * 92, y = 20 + v * 70;
        Glow(cr, x, y, 8 + s * 10, 0x140C08, 0.85);
    });
    // Torn-off plating: a ragged dark hole with a hot rim.
    Scatter(level - 1, seed + 1, [&](int i, double u, double v, double) {
        const double x = 30 + u * 56, y = 50 + v * 30;
        // Dropping the current point makes the first cairo_line_to start this hole rather than
        // join anything left over.
        cairo_new_path(cr);
        for (int k = 0; k < 7; ++k) {
            // Seven corners at radius 3.5 plus up to 3.5 more from a die, stretched 1.3 times
            // wide; filled dark, then the same path is stroked orange as the hot rim.
            const double a = k * 2 * M_PI / 7, r = 3.5 + 3.5 * Dice(i * 7 + k, seed + 5);
            cairo_line_to(cr, x + r * std::cos(a) * 1.3, y + r * std::sin(a));
        }
        cairo_close_path(cr);
        SetColor(cr, 0x120E0C);
        cairo_fill_preserve(cr);
        SetColor(cr, 0xFF7A20, 0.75);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        PanelLine(cr, x - 3, y, x + 3, y);
    });
    Scatter(level, seed + 2, [&](int i, double u, double v, double) {
        // Cracks run down the hull: each of four steps moves sideways by (die - 0.5) times 14 and
        // down by 3 px plus five times a die.
        double x = 20 + u * 80, y = 30 + v * 55;
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            x += (Dice(i * 8 + k, seed + 3) - 0.5) * 14;
            y += 3 + Dice(i * 8 + k + 4, seed + 3) * 5;
            cairo_line_to(cr, x, y);
        }
        SetColor(cr, 0x0C0A0A, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    });
    // Each spark is an orange glow with a small pale core at the same point.
    Scatter(level * 2, seed + 4, [&](int, double u, double v, double) {
        const double x = 20 + u * 80, y = 30 + v * 55;
        Glow(cr, x, y, 4, 0xFFB040, 1.0);
        Glow(cr, x, y, 1.8, 0xFFFFD0, 1.0);
    });
    cairo_restore(cr);
}

// One teardrop flame hanging down from (cx, top), `len` long and `width` wide at the root.
void Flame(cairo_t* cr, double cx, double top, double width, double len, uint32_t outer, uint32_t inner,
           double alpha) {
    // The two curves meet at the tip (cx, top + len), so the shape narrows from full width at the
    // top to a point.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - width / 2, top);
    cairo_curve_to(cr, cx - width / 2, top + len * 0.45, cx - width * 0.12, top + len * 0.8, cx, top + len);
    cairo_curve_to(cr, cx + width * 0.12, top + len * 0.8, cx + width / 2, top + len * 0.45, cx + width / 2,
                   top);
    cairo_close_path(cr);
    // Vertical gradient: inner colour at the root, outer colour by 35%, fading to fully
    // transparent at the tip.
    CairoPattern p = CairoPattern::Linear(0, top, 0, top + len);
    p.AddStop(0, inner, alpha);
    p.AddStop(0.35, outer, alpha * 0.85);
    p.AddStop(1, outer, 0);
    p.SetSource(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawPlayerShip(cairo_t* cr) {
    // Wings first, the pods and hull over them.
    for (bool left : {true, false}) {
        WingPath(cr, left);
        // One fill box, x 8 to 112 and y 40 to 90, spans both wings, so both get the same shading.
        FillMetal(cr, 8, 40, 104, 50, 0x9AA6B6);
        SetColor(cr, 0x46505E);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        const double s = left ? -1 : 1;
        // Cyan wing stripe.
        cairo_move_to(cr, 60 + s * 22, 60);
        cairo_line_to(cr, 60 + s * 44, 62);
        cairo_line_to(cr, 60 + s * 45, 70);
        cairo_line_to(cr, 60 + s * 22, 68);
        cairo_close_path(cr);
        SetColor(cr, Cyan, 0.85);
        cairo_fill(cr);
    }
    for (double cx : {15.0, 105.0}) {
        PodPath(cr, cx);
        FillCylinder(cr, cx - 6, cx + 6, 0xD0D8E2);
        SetColor(cr, 0x46505E);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A dark muzzle slot at the pod's tip.
        RoundedRect(cr, cx - 2.5, 2.5, 5, 8, 2);
        SetColor(cr, 0x2A3240);
        cairo_fill(cr);
        PanelLine(cr, cx - 6, 40, cx + 6, 40);
    }
    // Nose laser housings either side of the canopy.
    for (double cx : {42.0, 78.0}) {
        RoundedRect(cr, cx - 3, 26, 6, 26, 2);
        FillMetal(cr, cx - 3, 26, 6, 26, 0x8C96A6);
        // Clears whatever path is left so only the small cyan lens square is filled.
        cairo_new_path(cr);
        SetColor(cr, Cyan, 0.9);
        cairo_rectangle(cr, cx - 1.5, 27, 3, 3);
        cairo_fill(cr);
    }
    HullPath(cr);
    // Hull shading spans x 44 to 76.
    FillCylinder(cr, 44, 76, Silver);
    SetColor(cr, 0x3A4250);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    PanelLine(cr, 60, 56, 60, 92);
    PanelLine(cr, 48, 70, 72, 70);
    // Engine nozzles with their cyan fire visible inside.
    for (double cx : {52.0, 68.0}) {
        RoundedRect(cr, cx - 5, 84, 10, 14, 3);
        SetColor(cr, 0x2A3240);
        cairo_fill(cr);
        RoundedRect(cr, cx - 3, 89, 6, 9, 2);
        CairoPattern p = CairoPattern::Linear(0, 89, 0, 98);
        p.AddStop(0, 0xFFFFFF);
        p.AddStop(1, Cyan);
        p.SetSource(cr);
        cairo_fill(cr);
    }
    // Canopy: dark glass with a cyan sheen and a highlight from the top left.
    Ellipse(cr, 60, 34, 6.5, 14);
    CairoPattern glass = CairoPattern::Linear(54, 20, 66, 48);
    glass.AddStop(0, 0x9AF4FF);
    glass.AddStop(0.4, 0x1E6A8A);
    glass.AddStop(1, 0x08182A);
    glass.SetSource(cr);
    cairo_fill_preserve(cr);
    SetColor(cr, 0x2A3240);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A small white highlight up and left of the canopy's centre.
    Ellipse(cr, 57.5, 28, 1.8, 5);
    SetColor(cr, 0xFFFFFF, 0.8);
    cairo_fill(cr);
}

void PaintPlayer(cairo_t* cr, const Tile& t) {
    // The seed changes with level, so each damage frame gets its own marks over the same ship.
    DrawPlayerShip(cr);
    if (t.Index > 0) {
        Damage(cr, t.Index, 0xD0 + t.Index);
    }
}

void PaintPlayerGuns(cairo_t* cr, const Tile& t) {
    auto barrel = [&](double x, double y, double w, double h) {
        // Corner radius is a third of the barrel width.
        RoundedRect(cr, x, y, w, h, w / 3);
        FillMetal(cr, x, y, w, h, 0x7A8494);
        SetColor(cr, 0x1E242E);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    // Each gun sits 2 px right of the ship part it covers: pods at 15 and 105 get cannons at 17
    // and 107, nose housings at 42 and 78 get lasers at 44 and 80, and the plasma cannon centres
    // on 62, not 60. Index 2 and above give the plasma cannon.
    switch (t.Index) {
        case 0:
            // Twin wing cannons over the pods (the tile sits 2 px left of the ship).
            for (double cx : {17.0, 107.0}) {
                barrel(cx - 4, 0, 8, 30);
                barrel(cx - 6, 22, 12, 14);
                RoundedRect(cr, cx - 2, 0, 4, 4, 1);
                SetColor(cr, 0x10141A);
                cairo_fill(cr);
            }
            break;
        case 1:
            // Laser emitters on the nose: crystal rods with glowing tips.
            for (double cx : {44.0, 80.0}) {
                barrel(cx - 4, 22, 8, 26);
                RoundedRect(cr, cx - 2, 12, 4, 14, 2);
                SetColor(cr, 0xBFF8FF);
                cairo_fill(cr);
                Glow(cr, cx, 13, 6, Cyan, 0.9);
            }
            break;
        default:
            // One heavy plasma cannon on the centre line.
            barrel(49, 48, 26, 22);
            barrel(55, 18, 14, 34);
            barrel(53, 14, 18, 8);
            Glow(cr, 62, 40, 5, 0xFF5AD8, 0.9);
            break;
    }
}

void PaintShield(cairo_t* cr, const Tile& t) {
    const double cx = t.W / 2, cy = t.H / 2, rx = t.W / 2 - 2, ry = t.H / 2 - 2;
    // Five frames make one full turn of phase, Index 0 to 4.
    const double phase = t.Index / 5.0 * 2 * M_PI;
    // The whole bubble is faintly filled: while the shield is up it collides with every texel.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle drawn under a scale of rx, ry turns the round radial gradient into one that
    // fits the elliptical bubble; alpha rises toward the rim.
    cairo_scale(cr, rx, ry);
    CairoPattern fill = CairoPattern::Radial(-0.25, -0.3, 0, 0, 0, 1);
    fill.AddStop(0, 0x9AF4FF, 0.18);
    fill.AddStop(0.7, Cyan, 0.22);
    fill.AddStop(0.92, Cyan, 0.5);
    fill.AddStop(1, 0xCFFBFF, 0.85);
    fill.SetSource(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    // Hexagon cells shimmering in a wave that runs round the bubble.
    cairo_save(cr);
    // Cells are clipped to an ellipse 3 px inside the bubble so none crosses the rim.
    Ellipse(cr, cx, cy, rx - 3, ry - 3);
    cairo_clip(cr);
    const double size = 11;
    for (int row = -7; row <= 7; ++row) {
        for (int col = -7; col <= 7; ++col) {
            // Flat-topped hex tiling: columns 1.5 sizes apart, rows sqrt 3 sizes apart, odd
            // columns shifted half a row; col & 1 is 1 for odd negative columns too. Corners at
            // 92% of size leave gaps between cells, and the 15 by 15 grid reaches 115 px from the
            // centre each way.
            const double hx = cx + col * size * 1.5, hy = cy + row * size * 1.732 + (col & 1) * size * 0.866;
            const double ang = std::atan2(hy - cy, hx - cx);
            // Twice the angle gives two bright lobes on opposite sides that move round as phase
            // advances; alpha runs from 0.08 to 0.30.
            const double wave = 0.5 + 0.5 * std::sin(ang * 2 + phase);
            cairo_new_path(cr);
            for (int k = 0; k < 6; ++k) {
                cairo_line_to(cr, hx + size * 0.92 * std::cos(k * M_PI / 3),
                              hy + size * 0.92 * std::sin(k * M_PI / 3));
            }
            cairo_close_path(cr);
            SetColor(cr, 0xBFF8FF, 0.08 + 0.22 * wave * wave);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // A brighter arc of light travelling round the rim.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The arc is built under the scale but stroked after restore, so its 3 px width stays even
    // instead of being stretched by rx and ry. It spans 1.4 rad centred on phase.
    cairo_scale(cr, rx - 1.5, ry - 1.5);
    cairo_arc(cr, 0, 0, 1, phase - 0.7, phase + 0.7);
    cairo_restore(cr);
    SetColor(cr, 0xFFFFFF, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void PaintTrail(cairo_t* cr, const Tile& t, bool nitro) {
    // A 16-step flicker built from sines whose periods divide 16, so frame 15 flows into frame 0.
    const double f = t.Index / 16.0 * 2 * M_PI;
    // flick stays within 0 to 1; at Index 0 it is 0.5 + 0.25 times sin 1, about 0.71.
    const double flick = 0.5 + 0.25 * std::sin(f * 3) + 0.25 * std::sin(f * 5 + 1);
    const double cx = t.W / 2;
    if (nitro) {
        // A wide outer plume and a narrower hot core at 80% of its length; the nitro plume is 78%
        // to 98% of the tile height, against 62% to 96% for the normal one.
        const double len = t.H * (0.78 + 0.2 * flick);
        Flame(cr, cx, 0, 26, len, 0x3A6AFF, 0x9AD8FF, 0.85);
        Flame(cr, cx, 0, 16, len * 0.8, 0x7FD8FF, 0xFFFFFF, 0.95);
        // Shock diamonds along the plume.
        for (int k = 0; k < 4; ++k) {
            // Four diamonds 22 px apart, each smaller and fainter than the one above, shifting up
            // to 4 px with the flicker.
            const double y = 14 + k * 22 + flick * 4;
            GlowEllipse(cr, cx, y, 5 - k * 0.8, 7, 0xFFFFFF, 0.8 - k * 0.15);
        }
    } else {
        const double len = t.H * (0.62 + 0.34 * flick);
        Flame(cr, cx, 0, 20, len, 0x2A8AFF, 0x7FF0FF, 0.8);
        Flame(cr, cx, 0, 12, len * 0.7, 0x7FF0FF, 0xFFFFFF, 0.95);
        // A bright glow at the nozzle end, the top of the tile.
        GlowEllipse(cr, cx, 4, 9, 6, 0xFFFFFF, 0.9);
    }
}

void PaintBolt(cairo_t* cr, const Tile& t) {
    // A corner radius of half the width rounds both ends fully; 1 px is left clear on each side.
    RoundedRect(cr, 1, 0, t.W - 2, t.H, (t.W - 2) / 2);
    CairoPattern p = CairoPattern::Linear(0, 0, 0, t.H);
    p.AddStop(0, 0xFFFFFF);
    p.AddStop(0.4, 0xFFF07A);
    p.AddStop(1, 0xFF9A1A);
    p.SetSource(cr);
    cairo_fill(cr);
    // A white core 3 px wide down the top 60% of the bolt.
    RoundedRect(cr, t.W / 2 - 1.5, 2, 3, t.H * 0.6, 1.5);
    SetColor(cr, 0xFFFFFF);
    cairo_fill(cr);
}

void PaintNeedle(cairo_t* cr, const Tile& t) {
    cairo_rectangle(cr, 0, 0, t.W, t.H);
    // Horizontal gradient, white down the middle and blue at both sides.
    CairoPattern p = CairoPattern::Linear(0, 0, t.W, 0);
    p.AddStop(0, 0x2AC8FF);
    p.AddStop(0.5, 0xFFFFFF);
    p.AddStop(1, 0x2AC8FF);
    p.SetSource(cr);
    cairo_fill(cr);
}

void PaintPlasma(cairo_t* cr, const Tile& t) {
    const double c = t.W / 2;
    // c serves for both axes, so the tile is taken as square.
    cairo_arc(cr, c, c, c - 1, 0, 2 * M_PI);
    CairoPattern p = CairoPattern::Radial(c - 3, c - 3, 1, c, c, c - 1);
    p.AddStop(0, 0xFFFFFF);
    p.AddStop(0.35, 0xFF9AF0);
    p.AddStop(0.8, 0xE030C0);
    p.AddStop(1, 0x8A1A9A);
    p.SetSource(cr);
    cairo_fill(cr);
    // The second frame turns the swirl a quarter round so the ball seems to churn.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, t.Index * M_PI / 2 + 0.4);
    // Three swirl arcs of 1.3 rad each, 120 degrees apart; each rotation adds to the Index turn.
    for (int k = 0; k < 3; ++k) {
        cairo_rotate(cr, 2 * M_PI / 3);
        cairo_arc(cr, 0, 0, c * 0.55, 0, 1.3);
        SetColor(cr, 0xFFE8FF, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void PaintMuzzleFlash(cairo_t* cr, const Tile& t) {
    const double cx = t.W / 2, cy = t.H * 0.6;
    // fade falls 1, 0.75, 0.5, 0.25 over Index 0 to 3. The first frame is set smaller than the
    // second: size is 0.92 at Index 0, 1.02 at 1, 0.92 at 2 and 0.82 at 3.
    const double fade = 1 - t.Index / 4.0;
    const double size = 0.6 + 0.4 * (t.Index == 0 ? 0.8 : fade + 0.3);
    Glow(cr, cx, cy, 11 * size, 0xFFB040, 0.8 * fade);
    // A four-point star, longest upward along the shot.
    cairo_save(cr);
    // The star is built under the translation and filled after restore; the path keeps its place
    // on the tile.
    cairo_translate(cr, cx, cy);
    cairo_move_to(cr, 0, -13 * size);
    cairo_line_to(cr, 2.5 * size, -2);
    cairo_line_to(cr, 9 * size, 0);
    cairo_line_to(cr, 2.5 * size, 2);
    cairo_line_to(cr, 0, 8 * size);
    cairo_line_to(cr, -2.5 * size, 2);
    cairo_line_to(cr, -9 * size, 0);
    cairo_line_to(cr, -2.5 * size, -2);
    cairo_close_path(cr);
    cairo_restore(cr);
    SetColor(cr, 0xFFF4C0, 0.95 * fade);
    cairo_fill(cr);
    Glow(cr, cx, cy, 4 * size, 0xFFFFFF, fade);
}

void PaintHealthBar(cairo_t* cr, const Tile& t) {
    // The bar is cut from the left as health falls, so its shading runs only top to bottom.
    cairo_rectangle(cr, 0, 0, t.W, t.H);
    CairoPattern p = CairoPattern::Linear(0, 0, 0, t.H);
    p.AddStop(0, 0xFF8A7A);
    p.AddStop(0.25, 0xF0302A);
    p.AddStop(0.7, 0xB0101A);
    p.AddStop(1, 0x5A0610);
    p.SetSource(cr);
    cairo_fill(cr);
    // A 2 px light streak along the top, then dark ticks every 10 px from x 10.
    cairo_rectangle(cr, 0, 2, t.W, 2);
    SetColor(cr, 0xFFFFFF, 0.35);
    cairo_fill(cr);
    for (double x = 10; x < t.W; x += 10) {
        cairo_rectangle(cr, x, 0, 1, t.H);
        SetColor(cr, 0x300008, 0.35);
        cairo_fill(cr);
    }
}

void PaintHealthFrame(cairo_t* cr, const Tile& t) {
    // Drawn over the bar: only the 1-px border is painted, the inside stays clear.
    cairo_rectangle(cr, 0.5, 0.5, t.W - 1, t.H - 1);
    SetColor(cr, 0x9AE8FF);
    // The rectangle's half-pixel inset puts this 1 px stroke exactly on the outer row and column
    // of pixels, keeping it sharp.
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Four 3 by 1 white marks at the corners, all filled by one call.
    for (double x : {0.0, t.W - 3}) {
        for (double y : {0.0, t.H - 1}) {
            cairo_rectangle(cr, x, y, 3, 1);
        }
    }
    SetColor(cr, 0xFFFFFF);
    cairo_fill(cr);
}

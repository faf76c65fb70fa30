/*
 * Paints the animated prize sprites, one frame per tile taken from t.Index: weapon and shield
 * capsules, a beating heart, an extra-life badge and a spinning coin. Weapon and shield prizes
 * share one order of steps. Capsule draws the metal ring, shaded glass and orbiting lights, then
 * the painter adds its white symbol, and Glint is called last so its sweeping band lies over the
 * symbol. Heart, badge and coin stand alone. Every animation divides Index by 9, except the coin,
 * which divides by 7.
 */
#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Fonts.hpp"
#include "Painters.hpp"
#include "Shapes.hpp"

namespace {

// The capsule every weapon and shield prize shares: a glass orb of `glass` colour in a metal ring,
// with running lights round the ring and a glint that sweeps across in the 9-step loop.
void Capsule(cairo_t* cr, const Tile& t, uint32_t glass) {
    const double c = t.W / 2;
    const double step = t.Index / 9.0;
    // The ring is the radius-20 disc filled as metal; the radius-15 glass disc painted over it
    // leaves a 5-pixel band for the lights.
    cairo_arc(cr, c, c, 20, 0, 2 * M_PI);
    FillMetal(cr, 2, 2, 40, 40, 0xB8C2CE);
    Outline(cr, 1.4);
    cairo_arc(cr, c, c, 15, 0, 2 * M_PI);
    // The gradient's focus sits 5 pixels up and left of centre, so the glass looks lit from the
    // top left: lightened at the focus, the plain colour at 60 % and a darkened rim.
    CairoPattern p = CairoPattern::Radial(c - 5, c - 5, 1, c, c, 15);
    p.AddStop(0, MixRgb(glass, 0xFFFFFF, 0.55));
    p.AddStop(0.6, glass);
    p.AddStop(1, Shade(glass, 0.35));
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
    for (int k = 0; k < 3; ++k) {
        // Lights sit at radius 17.5, midway across the ring band and 120 degrees apart. The trio
        // turns one full circle as Index goes from 0 to 9, so Index 3 puts the first light at 120
        // degrees.
        const double a = step * 2 * M_PI + k * 2 * M_PI / 3;
        cairo_arc(cr, c + 17.5 * std::cos(a), c + 17.5 * std::sin(a), 1.8, 0, 2 * M_PI);
        SetColor(cr, MixRgb(glass, 0xFFFFFF, 0.5));
        cairo_fill(cr);
    }
}

void Glint(cairo_t* cr, const Tile& t) {
    const double c = t.W / 2;
    // The band's x runs from -16 at Index 0 towards 60 at Index 9 (Index 4 gives 17.8), so it
    // starts left of the glass and moves right across it.
    const double x = -16 + t.Index / 9.0 * 76;
    // save and restore keep the circular clip from cutting whatever is drawn after the glint.
    cairo_save(cr);
    cairo_arc(cr, c, c, 15, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 8, 0);
    // The top edge spans x to x + 8 and the bottom edge x - 8 to x, so the band leans left as it
    // goes down.
    cairo_line_to(cr, x - 8 + 8, t.H);
    cairo_line_to(cr, x - 8, t.H);
    cairo_close_path(cr);
    SetColor(cr, 0xFFFFFF, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Builds an upward arrow with its tip at top, a head 10 wide and 7 tall, and a 4-wide shaft down
// to bottom, then fills it white and outlines it.
void Arrow(cairo_t* cr, double cx, double top, double bottom) {
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + 5, top + 7);
    cairo_line_to(cr, cx + 2, top + 7);
    cairo_line_to(cr, cx + 2, bottom);
    cairo_line_to(cr, cx - 2, bottom);
    cairo_line_to(cr, cx - 2, top + 7);
    cairo_line_to(cr, cx - 5, top + 7);
    cairo_close_path(cr);
    SetColor(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    // Clearing the path first stops the heart from joining any earlier open path. The outline
    // starts at the bottom point cy + 14s, and two mirrored curves meet at the notch cy - 7s.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + 14 * s);
    cairo_curve_to(cr, cx - 20 * s, cy, cx - 14 * s, cy - 16 * s, cx, cy - 7 * s);
    cairo_curve_to(cr, cx + 14 * s, cy - 16 * s, cx + 20 * s, cy, cx, cy + 14 * s);
    cairo_close_path(cr);
}

}  // namespace

void PaintWeaponPrize(cairo_t* cr, const Tile& t, int kind) {
    static const uint32_t glass[] = {0xFF9A1A, 0xD030C0, 0x1AB8FF};
    // kind 1, 2 and 3 pick the first, second and third glass colour. Case 1 draws two arrows, case
    // 2 a glowing orb, and every other kind three upright bars.
    Capsule(cr, t, glass[(kind - 1) % 3]);
    const double c = t.W / 2;
    switch (kind) {
        case 1:
            Arrow(cr, c - 5, 11, 32);
            Arrow(cr, c + 5, 11, 32);
            break;
        case 2: {
            cairo_arc(cr, c, c, 7.5, 0, 2 * M_PI);
            CairoPattern p = CairoPattern::Radial(c - 2, c - 2, 1, c, c, 7.5);
            p.AddStop(0, 0xFFFFFF);
            p.AddStop(1, 0xFF8AF0);
            p.SetSource(cr);
            cairo_fill_preserve(cr);
            Outline(cr, 1);
            break;
        }
        default:
            for (double dx : {-5.0, 0.0, 5.0}) {
                RoundedRect(cr, c + dx - 1.5, 10, 3, 24, 1.5);
                SetColor(cr, 0xFFFFFF);
                cairo_fill_preserve(cr);
                Outline(cr, 0.8);
            }
            break;
    }
    Glint(cr, t);
}

void PaintShieldPrize(cairo_t* cr, const Tile& t) {
    Capsule(cr, t, 0x2AC8E0);
    const double c = t.W / 2;
    // A crest shield.
    cairo_move_to(cr, c, 10);
    // The top edge dips from the centre to the shoulders at c ± 10, y 12, and both sides curve
    // down to the point at y 34. The later stroke draws a glass-coloured midline.
    cairo_curve_to(cr, c + 6, 13, c + 10, 12, c + 10, 12);
    cairo_curve_to(cr, c + 10, 24, c + 6, 30, c, 34);
    cairo_curve_to(cr, c - 6, 30, c - 10, 24, c - 10, 12);
    cairo_curve_to(cr, c - 10, 12, c - 6, 13, c, 10);
    cairo_close_path(cr);
    SetColor(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_move_to(cr, c, 14);
    cairo_line_to(cr, c, 30);
    SetColor(cr, 0x2AC8E0);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Glint(cr, t);
}

void PaintHeart(cairo_t* cr, const Tile& t) {
    // One beat per loop: a quick swell and a slow settle.
    const double beat = std::pow(std::sin(t.Index / 9.0 * M_PI), 4);
    // beat stays near zero for most of the loop and peaks at Index 4.5. Index 3 gives 0.5625, so s
    // = 1.1625; s runs from 1.05 to 1.25.
    const double s = 1.05 + 0.2 * beat;
    const double cx = t.W / 2, cy = t.H / 2 + 1;
    HeartPath(cr, cx, cy, s);
    CairoPattern p = CairoPattern::Radial(cx - 6 * s, cy - 7 * s, 1, cx, cy, 18 * s);
    p.AddStop(0, 0xFFB0B8);
    p.AddStop(0.35, 0xF0203A);
    p.AddStop(1, 0x7A0414);
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    Outline(cr, 1.4);
    Ellipse(cr, cx - 7 * s, cy - 6 * s, 3 * s, 2 * s);
    SetColor(cr, 0xFFFFFF, 0.85);
    cairo_fill(cr);
    // A white cross on the heart: it heals.
    cairo_rectangle(cr, cx - 1.5, cy - 5, 3, 9);
    cairo_rectangle(cr, cx - 4.5, cy - 2, 9, 3);
    SetColor(cr, 0xFFFFFF, 0.9);
    cairo_fill(cr);
}

void PaintLifePrize(cairo_t* cr, const Tile& t) {
    const double c = t.W / 2;
    // A gold badge with the ship on it and a glitter that moves round the edge.
    cairo_arc(cr, c, c, 20, 0, 2 * M_PI);
    CairoPattern p = CairoPattern::Linear(4, 4, 40, 40);
    p.AddStop(0, 0xFFF4B0);
    p.AddStop(0.5, 0xE0A020);
    p.AddStop(1, 0x7A4A08);
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    Outline(cr, 1.4);
    cairo_arc(cr, c, c, 16, 0, 2 * M_PI);
    SetColor(cr, 0x0A1430);
    cairo_fill(cr);
    cairo_save(cr);
    // The ship is drawn at a fifth of its size, offset to sit inside the dark disc. save and
    // restore undo the translate and scale before the text.
    cairo_translate(cr, c - 12, 7);
    cairo_scale(cr, 0.2, 0.2);
    DrawPlayerShip(cr);
    cairo_restore(cr);
    UseFont(cr, Face::Title, 11);
    SetColor(cr, 0xFFE07A);
    ShowText(cr, "1UP", c, 36, Align::Center);
    // The glitter goes round once per 9 frames on radius 18, on the gold rim between radius 16 and
    // 20.
    const double a = t.Index / 9.0 * 2 * M_PI;
    Glow(cr, c + 18 * std::cos(a), c + 18 * std::sin(a), 5, 0xFFFFFF, 1.0);
}

void PaintCoin(cairo_t* cr, const Tile& t, int metal) {
    // metal indexes all three tables, so it must be 0, 1 or 2; each table holds one tone per
    // metal.
    static const uint32_t light[] = {0xF0B080, 0xFFFFFF, 0xFFF4A0};
    static const uint32_t mid[] = {0xB0622A, 0xA8B4C4, 0xE8B020};
    static const uint32_t dark[] = {0x5A2A0A, 0x4A5260, 0x7A5006};
    const double c = t.W / 2;
    // Half a turn over the seven tiles; the coin never vanishes edge-on.
    const double squash = std::max(0.22, std::fabs(std::cos(t.Index / 7.0 * M_PI)));
    // Each shape is built under a translate and horizontal scale, and the matrix is restored
    // before filling or stroking. Cairo keeps the path as built, so the shape stays squashed while
    // line widths and the gradient stay unscaled. Index 0 gives squash 1; Index 3 and 4 give about
    // 0.22.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, squash, 1);
    cairo_arc(cr, 0, 0, 19, 0, 2 * M_PI);
    cairo_restore(cr);
    CairoPattern p = CairoPattern::Linear(c - 19, 3, c + 19, 41);
    p.AddStop(0, light[metal]);
    p.AddStop(0.5, mid[metal]);
    p.AddStop(1, dark[metal]);
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    Outline(cr, 1.4);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, squash, 1);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, dark[metal], 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A star embossed on the face.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, squash, 1);
    // Ten points alternate between outer radius 10 and inner radius 4.2, 36 degrees apart,
    // starting straight up. The stroke before this left no current point, so the first line_to
    // acts as a move.
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? 10 : 4.2;
        const double a = -M_PI / 2 + k * M_PI / 5;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    SetColor(cr, light[metal]);
    cairo_fill_preserve(cr);
    SetColor(cr, dark[metal], 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

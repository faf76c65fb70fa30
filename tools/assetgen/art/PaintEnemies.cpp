/*
 * Paints enemy ships and their shots into tiles. PaintEnemyShip picks a hull painter by type and a
 * trim colour by tile index. Each hull painter builds its shape in the ship's own pixel units with
 * MirrorPath or Ellipse, fills and outlines it through Body, then adds Gun, Stripe, Engine and
 * Canopy on top, so later parts cover earlier ones. PaintEnemyShot draws a teardrop Pellet in one
 * of four colour pairs, and PaintSolid fills a tile with white.
 */
#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Painters.hpp"
#include "Shapes.hpp"

namespace {

// Trim colour per ship level 0..4: cool to hot, since higher levels fire more often.
constexpr uint32_t LevelTrim[] = {0x3FE0FF, 0x5AFF7A, 0xFFE03A, 0xFF8A2A, 0xFF3AC8};

struct ShipLook {
    uint32_t hull;
    uint32_t dark;
};

// Draws a glass bubble: the gradient runs corner to corner from a pale mix of the trim, through
// the trim, to a shaded trim. A white highlight then sits up and to the left of centre.
void Canopy(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t trim) {
    Ellipse(cr, cx, cy, rx, ry);
    CairoPattern p = CairoPattern::Linear(cx - rx, cy - ry, cx + rx, cy + ry);
    p.AddStop(0, MixRgb(trim, 0xFFFFFF, 0.6));
    p.AddStop(0.5, trim);
    p.AddStop(1, Shade(trim, 0.3));
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Ellipse(cr, cx - rx * 0.35, cy - ry * 0.3, rx * 0.3, ry * 0.35);
    SetColor(cr, 0xFFFFFF, 0.75);
    cairo_fill(cr);
}

// Every caller builds the shape's path right before this call and passes its bounding box; for
// example, LightFighter's outline spans x 2..62 and y 6..62.
void Body(cairo_t* cr, double x, double y, double w, double h, uint32_t hull) {
    FillMetal(cr, x, y, w, h, hull);
    Outline(cr);
}

// Engine glow at the rear (top, the ships fly nose down), kept inside the hull.
void Engine(cairo_t* cr, double cx, double y, double w, uint32_t trim) {
    // Draws a dark slot 6 units tall, then a bright insert inset 1.5 at each side and 1 from the
    // top.
    RoundedRect(cr, cx - w / 2, y, w, 6, 2);
    SetColor(cr, 0x14161E);
    cairo_fill(cr);
    RoundedRect(cr, cx - w / 2 + 1.5, y + 1, w - 3, 3.5, 1.5);
    SetColor(cr, MixRgb(trim, 0xFFFFFF, 0.4));
    cairo_fill(cr);
}

void Gun(cairo_t* cr, double cx, double y0, double y1, double w) {
    // Draws a barrel from y0 down to y1, with a dark 3-unit muzzle at its lower end, the end that
    // faces the ship's nose.
    RoundedRect(cr, cx - w / 2, y0, w, y1 - y0, w / 3);
    FillMetal(cr, cx - w / 2, y0, w, y1 - y0, 0x5A6270);
    Outline(cr, 1);
    RoundedRect(cr, cx - w / 4, y1 - 3, w / 2, 3, 1);
    SetColor(cr, 0x08080C);
    cairo_fill(cr);
}

void Stripe(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t trim) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, trim, 0.95);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Type 0's image: a small, light, red-orange fighter, 64 x 64, twin guns low at w/2 - 15 and w/2 + 15.
void LightFighter(cairo_t* cr, uint32_t trim) {
    const ShipLook look{0xD8582A, 0x6A1E10};
    MirrorPath(cr, 32, {{4, 6}, {10, 10}, {28, 26}, {30, 40}, {20, 44}, {9, 40}, {6, 58}, {0, 62}});
    Body(cr, 2, 6, 60, 56, look.hull);
    MirrorPath(cr, 32, {{4, 12}, {8, 30}, {6, 52}, {0, 56}});
    Body(cr, 24, 12, 16, 44, MixRgb(look.hull, 0xFFD0B0, 0.35));
    for (double s : {-1.0, 1.0}) {
        // The guns sit at x 17 and 47 and are 22 units long.
        Gun(cr, 32 + s * 15, 36, 58, 5);
        Stripe(cr, 32 + s * 12, 24, 32 + s * 26, 32, trim);
    }
    Engine(cr, 32, 6, 10, trim);
    Canopy(cr, 32, 38, 4.5, 8, trim);
}

// enemyship1 (type 1): violet interceptor, 72 x 72, two side guns at w/2 +- 25 firing from y 47.
void Interceptor(cairo_t* cr, uint32_t trim) {
    const ShipLook look{0x7A4AC8, 0x2A1450};
    MirrorPath(cr, 36, {{6, 4}, {12, 12}, {34, 20}, {34, 34}, {18, 40}, {10, 62}, {0, 70}});
    Body(cr, 2, 4, 68, 66, look.hull);
    for (double s : {-1.0, 1.0}) {
        // Side pods are centred at x 11 and 61, each with its own gun and a trim stripe along it.
        MirrorPath(cr, 36 + s * 25, {{5, 14}, {6, 44}, {3, 52}, {0, 54}});
        Body(cr, 36 + s * 25 - 6, 14, 12, 40, MixRgb(look.hull, 0xE0D0FF, 0.3));
        Gun(cr, 36 + s * 25, 40, 52, 4);
        Stripe(cr, 36 + s * 8, 18, 36 + s * 18, 24, trim);
        Stripe(cr, 36 + s * 25, 20, 36 + s * 25, 32, trim);
    }
    Engine(cr, 36, 5, 12, trim);
    Canopy(cr, 36, 44, 5, 10, trim);
}

// enemyship3 (type 2): green-yellow gunship, 76 x 76, one big spread cannon at (w/2, h - 25).
void Gunship(cairo_t* cr, uint32_t trim) {
    const ShipLook look{0x9AB830, 0x3A4A10};
    MirrorPath(cr, 38, {{10, 4}, {22, 8}, {36, 22}, {36, 40}, {26, 46}, {16, 58}, {8, 64}, {0, 66}});
    Body(cr, 2, 4, 72, 62, look.hull);
    Ellipse(cr, 38, 30, 17, 17);
    Body(cr, 21, 13, 34, 34, MixRgb(look.hull, 0xF0FFC0, 0.3));
    for (int k = 0; k < 3; ++k) {
        // Three barrels at x 32, 38 and 44; the middle one reaches 4 units further, to y 58.
        Gun(cr, 38 + (k - 1) * 6, 40, 54 + (k == 1 ? 4 : 0), 5);
    }
    for (double s : {-1.0, 1.0}) {
        Stripe(cr, 38 + s * 22, 14, 38 + s * 32, 26, trim);
        Engine(cr, 38 + s * 14, 5, 9, trim);
    }
    Canopy(cr, 38, 28, 7, 7, trim);
}

// enemyship2 (type 3): crimson heavy bomber, 80 x 80, big cannons at the wing tips.
void Bomber(cairo_t* cr, uint32_t trim) {
    const ShipLook look{0xB0182E, 0x4A0812};
    MirrorPath(cr, 40, {{10, 2}, {16, 10}, {38, 26}, {38, 48}, {30, 52}, {14, 50}, {10, 70}, {0, 76}});
    Body(cr, 2, 2, 76, 74, look.hull);
    MirrorPath(cr, 40, {{7, 8}, {11, 30}, {9, 62}, {0, 70}});
    Body(cr, 29, 8, 22, 62, MixRgb(look.hull, 0xFFC0C8, 0.3));
    for (double s : {-1.0, 1.0}) {
        Gun(cr, 40 + s * 31, 30, 62, 8);
        Stripe(cr, 40 + s * 14, 16, 40 + s * 30, 30, trim);
        Stripe(cr, 40 + s * 14, 26, 40 + s * 24, 44, trim);
        Engine(cr, 40 + s * 10, 3, 8, trim);
    }
    Canopy(cr, 40, 52, 6, 11, trim);
}

void Pellet(cairo_t* cr, double w, double h, uint32_t core, uint32_t edge) {
    // Slightly pointed at the top: the art faces up and is turned towards the flight.
    const double cx = w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 0.3);
    cairo_curve_to(cr, cx + w * 0.35, h * 0.25, w - 0.3, h * 0.45, w - 0.3, h * 0.62);
    cairo_arc(cr, cx, h * 0.62, cx - 0.3, 0, M_PI);
    cairo_curve_to(cr, 0.3, h * 0.45, cx - w * 0.35, h * 0.25, cx, 0.3);
    cairo_close_path(cr);
    // The radial highlight sits a little left of centre and fades from white through `core` to
    // `edge`.
    CairoPattern p = CairoPattern::Radial(cx - w * 0.1, h * 0.5, 0.5, cx, h * 0.55, w * 0.6);
    p.AddStop(0, 0xFFFFFF);
    p.AddStop(0.4, core);
    p.AddStop(1, edge);
    p.SetSource(cr);
    cairo_fill(cr);
}

}  // namespace

void PaintEnemyShip(cairo_t* cr, const Tile& t, int type) {
    // The trim cycles every five tiles; for example, Index 7 uses LevelTrim[2].
    const uint32_t trim = LevelTrim[t.Index % 5];
    switch (type) {
        case 1:
            Interceptor(cr, trim);
            break;
        case 2:
            Bomber(cr, trim);
            break;
        case 3:
            Gunship(cr, trim);
            break;
        // Any type other than 1, 2 or 3 draws the light fighter.
        default:
            LightFighter(cr, trim);
            break;
    }
}

void PaintEnemyShot(cairo_t* cr, const Tile& t, int kind) {
    switch (kind) {
        case 1:
            Pellet(cr, t.W, t.H, 0xFFB03A, 0xE0400A);
            break;
        case 2:
            Pellet(cr, t.W, t.H, 0xF08AFF, 0x9A2AE0);
            break;
        default:
            // The default kind uses red on its first tile and yellow on every other tile.
            if (t.Index == 0) {
                Pellet(cr, t.W, t.H, 0xFF6A4A, 0xC0101A);
            } else {
                Pellet(cr, t.W, t.H, 0xFFF07A, 0xFF7A1A);
            }
            break;
    }
}

void PaintSolid(cairo_t* cr, const Tile&) {
    // cairo_paint covers the whole clip, so the tile becomes fully opaque white.
    SetColor(cr, 0xFFFFFF);
    cairo_paint(cr);
}

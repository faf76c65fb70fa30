/*
 * Paints the station, mega station, turret and island-core sprites with cairo. Both station
 * painters pass socket positions, a centre and radii to Fortress, which lays its parts down back
 * to front: girders, hull, plating, lights, dome, then sockets, so each layer covers the one
 * before. For stations and turrets the tile's Index is the damage level, and any damage is painted
 * with the ATOP operator so it lands only on pixels already drawn. The design number picks the
 * colour pair and the hull shape.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "Draw.hpp"
#include "Noise.hpp"
#include "Painters.hpp"
#include "Shapes.hpp"

namespace {

struct Point {
    double x, y;
};

// Hull metal and light colour for one design; FortLooks is indexed by design modulo 3.
struct FortLook {
    uint32_t hull;
    uint32_t trim;
};

constexpr FortLook FortLooks[] = {
    {0x7A8AA0, 0x3FE0FF},  // steel blue, cyan lights
    {0x6A6660, 0xFFB030},  // gunmetal, amber lights
    {0x8A6A50, 0xFF4A3A},  // bronze, red lights
};

// A round cannon socket: dark well with a lit metal collar. The turret sprite sits on top of it.
void Socket(cairo_t* cr, Point p, uint32_t trim) {
    cairo_arc(cr, p.x, p.y, 14, 0, 2 * M_PI);
    FillMetal(cr, p.x - 14, p.y - 14, 28, 28, 0x9AA4B2);
    Outline(cr, 1.2);
    cairo_arc(cr, p.x, p.y, 10, 0, 2 * M_PI);
    CairoPattern well = CairoPattern::Radial(p.x + 2, p.y + 2, 1, p.x, p.y, 10);
    well.AddStop(0, 0x2A2E36);
    well.AddStop(1, 0x0A0C10);
    well.SetSource(cr);
    cairo_fill(cr);
    // Four trim lights on radius 12, midway in the 4 px ring between the well (radius 10) and the
    // collar edge (radius 14), at 45, 135, 225 and 315 degrees.
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + M_PI / 4;
        cairo_arc(cr, p.x + 12 * std::cos(a), p.y + 12 * std::sin(a), 1.4, 0, 2 * M_PI);
        SetColor(cr, trim);
        cairo_fill(cr);
    }
}

// A girder from the hull to a socket.
void Arm(cairo_t* cr, Point a, Point b, double width, uint32_t hull) {
    // Three strokes of one preserved path, widest first: a dark outline 2.6 px wider than the
    // girder, the shaded body, then a light centre strip at 30% width. Save and restore keep the
    // round cap and line width from reaching later drawing.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_line_width(cr, width + 2.6);
    SetColor(cr, 0x10121A);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    SetColor(cr, Shade(hull, 0.85));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 0.3);
    SetColor(cr, Shade(hull, 1.3));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Adds a closed polygon as a new sub-path, so several can share one path; after cairo_new_sub_path
// there is no current point, so the first cairo_line_to acts as a move. Unequal rx and ry flatten
// it like an ellipse; turn rotates the first corner.
void Polygon(cairo_t* cr, Point c, double rx, double ry, int sides, double turn) {
    cairo_new_sub_path(cr);
    for (int k = 0; k < sides; ++k) {
        const double a = turn + k * 2 * M_PI / sides;
        cairo_line_to(cr, c.x + rx * std::cos(a), c.y + ry * std::sin(a));
    }
    cairo_close_path(cr);
}

// Armour plates: concentric outlines and radial seams over a hull of radius r.
void Plating(cairo_t* cr, Point c, double rx, double ry, int sides, double turn) {
    // Two inner outlines at 72% and 45% of the hull size, then seams from the 45% ring out to 97%,
    // stopping just short of the hull edge.
    for (double s : {0.72, 0.45}) {
        Polygon(cr, c, rx * s, ry * s, sides, turn);
        SetColor(cr, 0x10121A, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    for (int k = 0; k < sides; ++k) {
        const double a = turn + k * 2 * M_PI / sides;
        cairo_move_to(cr, c.x + rx * 0.45 * std::cos(a), c.y + ry * 0.45 * std::sin(a));
        cairo_line_to(cr, c.x + rx * 0.97 * std::cos(a), c.y + ry * 0.97 * std::sin(a));
        SetColor(cr, 0x10121A, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Lights spaced evenly round the ellipse and offset by 0.2 rad so none sits exactly on an axis;
// each is the trim colour mixed 40% toward white.
void Lights(cairo_t* cr, Point c, double rx, double ry, int count, uint32_t trim) {
    for (int k = 0; k < count; ++k) {
        const double a = k * 2 * M_PI / count + 0.2;
        const double x = c.x + rx * std::cos(a), y = c.y + ry * std::sin(a);
        cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
        SetColor(cr, MixRgb(trim, 0xFFFFFF, 0.4));
        cairo_fill(cr);
    }
}

void Dome(cairo_t* cr, Point c, double r, uint32_t trim) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    // The highlight centre sits 40% of r up and left of the middle, so the dome is lit from the
    // top left.
    CairoPattern p = CairoPattern::Radial(c.x - r * 0.4, c.y - r * 0.4, r * 0.1, c.x, c.y, r);
    p.AddStop(0, MixRgb(trim, 0xFFFFFF, 0.7));
    p.AddStop(0.5, Shade(trim, 0.7));
    p.AddStop(1, Shade(trim, 0.25));
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
}

// Damage for level 1..n: scorch, cracks and fires, painted only onto what is already there.
void Wreck(cairo_t* cr, int level, double w, double h, uint32_t seed) {
    cairo_save(cr);
    // ATOP keeps the existing alpha, so scorch, cracks and fire only colour pixels the hull
    // already covers and never spill onto the transparent background.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // Counts scale with tile area and level: for a 180 by 150 tile area is 1, so level 1 asks
    // Scatter for 5 scorches, 4 cracks and 2 fires, and level 2 for 9, 7 and 5.
    const double area = w * h / 27000;
    Scatter(static_cast<int>(level * 4 * area) + 1, seed, [&](int, double u, double v, double s) {
        Glow(cr, w * (0.15 + 0.7 * u), h * (0.15 + 0.7 * v), 10 + s * 18, 0x0A0806, 0.8);
    });
    // Each crack is a six-step walk; the die indices i * 12 + k and i * 12 + k + 6 give every
    // crack twelve separate rolls, six for x and six for y, each scaled by 18 around zero.
    Scatter(static_cast<int>(level * 3 * area) + 1, seed + 1, [&](int i, double u, double v, double) {
        double x = w * (0.15 + 0.7 * u), y = h * (0.15 + 0.7 * v);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 6; ++k) {
            x += (Dice(i * 12 + k, seed + 2) - 0.5) * 18;
            y += (Dice(i * 12 + k + 6, seed + 2) - 0.5) * 18;
            cairo_line_to(cr, x, y);
        }
        SetColor(cr, 0x080606, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    // Fires get no extra one at level 1, so a small tile at level 1 can have none. Their offsets
    // use 0.2 and 0.6 instead of 0.15 and 0.7, keeping them nearer the middle.
    Scatter(static_cast<int>(level * 2 * area) + (level > 1 ? 1 : 0), seed + 3,
            [&](int, double u, double v, double s) {
                const double x = w * (0.2 + 0.6 * u), y = h * (0.2 + 0.6 * v);
                Glow(cr, x, y, 9 + s * 8, 0xFF5A10, 0.95);
                Glow(cr, x, y, 4 + s * 3, 0xFFE07A, 1.0);
            });
    cairo_restore(cr);
}

void Fortress(cairo_t* cr, const Tile& t, int design, const std::vector<Point>& sockets, Point centre,
              double rx, double ry) {
    // Design picks colours by modulo 3 but sides by value: 0 gives an octagon turned by pi / 8, 1
    // a twelve-sided hull inside a ring, any other value a hexagon.
    const FortLook look = FortLooks[design % 3];
    const int sides = design == 0 ? 8 : design == 1 ? 12 : 6;
    // Girders come first so the hull covers their inner ends.
    for (const Point& s : sockets) {
        Arm(cr, centre, s, 12, look.hull);
    }
    if (design == 1) {
        // A ring fortress: an outer armoured ring round the inner hull.
        Ellipse(cr, centre.x, centre.y, rx, ry);
        Ellipse(cr, centre.x, centre.y, rx * 0.78, ry * 0.78);
        // Both ellipses are in one path; the even-odd rule fills only the band between them,
        // making the ring. The rule goes back to winding before the inner hull polygon is built.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillMetal(cr, centre.x - rx, centre.y - ry, 2 * rx, 2 * ry, look.hull);
        Outline(cr, 1.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        Polygon(cr, centre, rx * 0.62, ry * 0.62, sides, 0);
    } else {
        Polygon(cr, centre, rx, ry, sides, design == 0 ? M_PI / 8 : 0);
    }
    // Fills the polygon built in whichever branch ran: the full hull, or for design 1 the inner
    // hull at 62% inside the ring.
    FillMetal(cr, centre.x - rx, centre.y - ry, 2 * rx, 2 * ry, look.hull);
    Outline(cr, 1.5);
    Plating(cr, centre, design == 1 ? rx * 0.62 : rx, design == 1 ? ry * 0.62 : ry, sides,
            design == 0 ? M_PI / 8 : 0);
    // Lights sit at 86% of the outer radii, which for design 1 places them on the ring.
    Lights(cr, centre, rx * 0.86, ry * 0.86, sides, look.trim);
    Dome(cr, centre, std::min(rx, ry) * 0.3, look.trim);
    // Sockets are drawn last so they cover the girder ends.
    for (const Point& s : sockets) {
        Socket(cr, s, look.trim);
    }
    if (t.Index > 0) {
        // The seed varies with design and level, so each damaged frame gets its own pattern.
        Wreck(cr, t.Index, t.W, t.H, 0xF00 + design * 16 + t.Index);
    }
}

}  // namespace

void PaintStation(cairo_t* cr, const Tile& t, int design) {
    // Socket centres: the cannons' resting places plus half a cannon.
    const std::vector<Point> sockets{{8, 31}, {86, 16}, {172, 72}, {148, 134}};
    Fortress(cr, t, design, sockets, {88, 78}, 62, 52);
}

void PaintMegaStation(cairo_t* cr, const Tile& t, int design) {
    // Design 2 moves the whole layout, sockets, wings, spine and centre, 50 px to the left.
    const double shift = design == 2 ? -50 : 0;
    std::vector<Point> sockets{{141, 87}, {144, 134}, {191, 181}, {241, 151}, {246, 93}, {197, 111}};
    for (Point& p : sockets) {
        p.x += shift;
    }
    const FortLook look = FortLooks[design % 3];
    const Point centre{194 + shift, 134};
    // Solar wings and a hangar spine beneath the gun deck.
    for (double s : {-1.0, 1.0}) {
        // With s = -1 the wing runs from centre.x - 136 to centre.x - 84; min and max keep the
        // rectangle's width positive (52 px) on either side.
        const double x0 = centre.x + s * 84, x1 = centre.x + s * 136;
        const double lo = std::min(x0, x1), hi = std::max(x0, x1);
        RoundedRect(cr, lo, centre.y - 70, hi - lo, 140, 6);
        CairoPattern p = CairoPattern::Linear(lo, centre.y - 70, hi, centre.y + 70);
        p.AddStop(0, 0x3A5A9A);
        p.AddStop(1, 0x101A3A);
        p.SetSource(cr);
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
        // Panel lines every 14 px from centre.y - 60, nine per wing.
        for (double y = centre.y - 60; y < centre.y + 66; y += 14) {
            cairo_move_to(cr, lo + 3, y);
            cairo_line_to(cr, hi - 3, y);
            SetColor(cr, 0x8AB8FF, 0.35);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    // The spine runs from y 8 to 262 behind the hull, with twelve dark slots every 20 px from y 20
    // to 240.
    RoundedRect(cr, centre.x - 40, 8, 80, 254, 14);
    FillMetal(cr, centre.x - 40, 8, 80, 254, Shade(look.hull, 0.8));
    Outline(cr, 1.5);
    for (double y = 20; y < 250; y += 20) {
        RoundedRect(cr, centre.x - 30, y, 60, 10, 2);
        SetColor(cr, 0x14161E, 0.7);
        cairo_fill(cr);
    }
    // Fortress is drawn last, over the wings and spine.
    Fortress(cr, t, design, sockets, centre, 96, 86);
}

void PaintTurret(cairo_t* cr, const Tile& t) {
    // The barrel points right (+x); the sprite turns about the tile centre.
    const double c = t.W / 2;
    // Metal darkens with the damage level: Index 0 gives the plain light colour, Index 4 the full
    // dark one.
    const uint32_t metal = MixRgb(0xA8B2C0, 0x4A3A30, t.Index / 4.0);
    // c serves for both x and y, so the tile is taken as square; the barrel runs from the centre
    // to half a pixel short of the right edge.
    RoundedRect(cr, c, c - 3, c - 0.5, 6, 2);
    FillMetal(cr, c, c - 3, c, 6, Shade(metal, 0.9));
    Outline(cr, 1);
    cairo_arc(cr, c, c, 7.5, 0, 2 * M_PI);
    FillMetal(cr, c - 8, c - 8, 16, 16, metal);
    Outline(cr, 1.2);
    cairo_arc(cr, c - 1.5, c - 1.5, 2.5, 0, 2 * M_PI);
    SetColor(cr, 0xFFFFFF, 0.7);
    cairo_fill(cr);
    if (t.Index > 0) {
        cairo_save(cr);
        // ATOP keeps damage on the painted turret. Index sets the number of black spots, placed by
        // a fixed seed in a 12 px square from (5, 5) whatever the tile size; from Index 2 a small
        // ember is added near the centre.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Scatter(t.Index, 0x7E0,
                [&](int, double u, double v, double) { Glow(cr, 5 + u * 12, 5 + v * 12, 5, 0x000000, 0.9); });
        if (t.Index >= 2) {
            Glow(cr, c + 2, c + 2, 3.5, 0xFF7A20, 1.0);
        }
        cairo_restore(cr);
    }
}

void PaintIslandCore(cairo_t* cr, const Tile& t) {
    // A solid white ellipse, 76 by 80 px, at the tile centre.
    Ellipse(cr, t.W / 2, t.H / 2, 38, 40);
    SetColor(cr, 0xFFFFFF);
    cairo_fill(cr);
}

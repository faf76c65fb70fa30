#include "Icon.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Painters.hpp"
#include "Panels.hpp"
#include "Render.hpp"

namespace {

// The picture is laid out on a square of this many units whatever its pixel size.
constexpr double Design = 256;
// The fighter (120 x 100 units in DrawPlayerShip) and where it sits in the design square.
constexpr double ShipScale = 1.46;
constexpr double ShipTop = 22;

// The tile's border in whole pixels, so its edge is one crisp line at every size.
double TileInset(int size) {
    return std::max(1.0, std::round(size / 32.0));
}

double RimWidth(int size) {
    return std::max(1.0, std::round(size / 64.0));
}

void TilePath(cairo_t* cr, int size, double inset) {
    RoundedRect(cr, inset, inset, size - 2 * inset, size - 2 * inset, size * 0.18 - inset);
}

// Deep space with a nebula, and a planet's limb rising from the lower left for colour.
void PaintBackdrop(cairo_t* cr, int size) {
    cairo_save(cr);
    TilePath(cr, size, TileInset(size));
    cairo_clip(cr);
    cairo_scale(cr, size / Design, size / Design);
    PaintSpaceBackdrop(cr, Design, Design, 0x1C07);
    PaintPlanet(cr, 28, 262, 104, 2, 0x1C08, false);
    cairo_restore(cr);
}

// Light from the top left along the rim, as on the game's glass panels.
void PaintRim(cairo_t* cr, int size) {
    const double w = RimWidth(size);
    TilePath(cr, size, TileInset(size) + w / 2);
    CairoPattern edge = CairoPattern::Linear(0, 0, size, size);
    edge.AddStop(0, 0xCFFBFF);
    edge.AddStop(0.45, EdgeCyan);
    edge.AddStop(1, 0x1A4A7A);
    edge.SetSource(cr);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Places the fighter's own 120 x 100 units in the design square, scaled to `size` pixels.
void ShipSpace(cairo_t* cr, int size) {
    cairo_scale(cr, size / Design, size / Design);
    cairo_translate(cr, Design / 2 - 60 * ShipScale, ShipTop);
    cairo_scale(cr, ShipScale, ShipScale);
}

void PaintFlames(cairo_t* cr, int size) {
    cairo_save(cr);
    TilePath(cr, size, TileInset(size));
    cairo_clip(cr);
    ShipSpace(cr, size);
    const Tile trail{3, 32, 64};
    for (double x : {52.0, 68.0}) {
        cairo_save(cr);
        cairo_translate(cr, x - 16, 92);
        PaintTrail(cr, trail, false);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// The fighter over a dark rim about one pixel wide (wider on the large sizes): without it the silver
// hull melts into the nebula once the panel lines are thinner than a pixel.
void PaintFighter(cairo_t* cr, int size) {
    cairo_surface_t* ship = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* sc = cairo_create(ship);
    ShipSpace(sc, size);
    DrawPlayerShip(sc);
    cairo_destroy(sc);
    const double reach = std::max(1.0, size / 96.0);
    const int steps = 16;
    SetColor(cr, 0x02040C, 0.7);
    for (int k = 0; k < steps; ++k) {
        const double a = k * 2 * M_PI / steps;
        cairo_mask_surface(cr, ship, reach * std::cos(a), reach * std::sin(a));
    }
    cairo_set_source_surface(cr, ship, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(ship);
}

}  // namespace

ArtImage PaintIcon(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    PaintBackdrop(cr, size);
    PaintRim(cr, size);
    PaintFlames(cr, size);
    PaintFighter(cr, size);
    cairo_destroy(cr);
    ArtImage image = ImageFromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

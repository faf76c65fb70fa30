#include <algorithm>
#include <cmath>

#include "Draw.hpp"
#include "Noise.hpp"
#include "Painters.hpp"

namespace {

// 1 in the middle, falling to `edge` at the left and right borders: the turning menu layers leave the
// screen's sides bare at times, so the picture stays dark there.
double SideFade(double x, double w, double edge) {
    const double d = std::min(x, w - x) / (w * 0.22);
    return edge + (1 - edge) * SmoothStep(0, 1, d);
}

// One star: a round soft dot; bright ones get a four-point glint. Never thinner than 2 px, because
// the layers are drawn turned and point-sampled.
void Star(cairo_t* cr, double x, double y, double size, uint32_t rgb, double alpha) {
    Glow(cr, x, y, size * 2.6, rgb, alpha * 0.5);
    SetColor(cr, 0xFFFFFF, alpha);
    cairo_arc(cr, x, y, std::max(1.0, size * 0.6), 0, 2 * M_PI);
    cairo_fill(cr);
    if (size > 1.7) {
        for (int axis = 0; axis < 2; ++axis) {
            const double len = size * 5;
            CairoPattern p = axis == 0 ? CairoPattern::Linear(x - len, y, x + len, y)
                                       : CairoPattern::Linear(x, y - len, x, y + len);
            p.AddStop(0, rgb, 0);
            p.AddStop(0.5, 0xFFFFFF, alpha * 0.8);
            p.AddStop(1, rgb, 0);
            p.SetSource(cr);
            if (axis == 0) {
                cairo_rectangle(cr, x - len, y - 1, 2 * len, 2);
            } else {
                cairo_rectangle(cr, x - 1, y - len, 2, 2 * len);
            }
            cairo_fill(cr);
        }
    }
}

const uint32_t StarTints[] = {0xFFFFFF, 0xBFD8FF, 0xFFE8C8, 0xC8F0FF, 0xFFD0E8};

// Stars scattered over w x h; each is drawn again one height above and below so that the picture
// joins its own top edge when it tiles vertically.
void StarField(cairo_t* cr, double w, double h, int count, uint32_t seed, double minSize, double maxSize,
               double minAlpha, double maxAlpha, double edge) {
    Scatter(count, seed, [&](int i, double u, double v, double s) {
        const double x = u * w;
        const double size = minSize + (maxSize - minSize) * s * s * s;
        const double alpha = (minAlpha + (maxAlpha - minAlpha) * Dice(i, seed + 7)) * SideFade(x, w, edge);
        const uint32_t tint = StarTints[Hash2(i, 3, seed) % 5];
        for (double copy : {-h, 0.0, h}) {
            Star(cr, x, v * h + copy, size, tint, alpha);
        }
    });
}

// Nebula clouds as colour and opacity; periodic along y so the layer tiles vertically. Two warped
// noise fields make soft clouds, a ridged field threads bright filaments through them. Every field
// scales the lattice by a factor that keeps a whole number of cells per picture height (its periodY),
// or the picture would not join its own top edge.
Rgba Nebula(double x, double y, double w, double h, uint32_t seed, double strength) {
    const double cells = 3;
    const int period = static_cast<int>(cells);
    const double nx = x / h * cells, ny = y / h * cells;
    // Two cells per height for the warp and the hue, four for the filaments.
    const double wide = 2.0 / 3.0, fine = 4.0 / 3.0;
    const double wx = Fbm(nx * wide, ny * wide, 4, seed + 11, 0, 2) - 0.5;
    const double wy = Fbm(nx * wide + 5.2, ny * wide, 4, seed + 12, 0, 2) - 0.5;
    const double ux = nx + wx * 2.4, uy = ny + wy * 2.4;
    const double cloud = Fbm(ux, uy, 5, seed, 0, period);
    const double hue = Fbm(nx * wide + 3, ny * wide, 3, seed + 5, 0, 2);
    const double filament = 1 - std::fabs(2 * Fbm(ux * fine + 9, uy * fine, 4, seed + 7, 0, 4) - 1);
    const double body = SmoothStep(0.47, 0.8, cloud);
    const double thread = std::pow(filament, 12) * SmoothStep(0.45, 0.65, cloud) * 0.7;
    Rgba c = Mix(FromRgb(0x7A2FB0), FromRgb(0x1F7AA8), SmoothStep(0.4, 0.6, hue));
    c = Mix(c, FromRgb(0xC05AA0), SmoothStep(0.62, 0.75, hue) * 0.6);
    c = Mix(c, FromRgb(0xE8D8FF), thread * 0.6);
    c.a = std::min(1.0, (body * 0.75 + thread * 0.8) * strength) * SideFade(x, w, 0.2);
    return c;
}

}  // namespace

void PaintMore(cairo_t* cr, const Tile& t) {
    // Repeats every SpaceLayerPeriod rows however tall the tile: the play layer's extra last row is its
    // first row again.
    const double w = t.W, h = SpaceLayerPeriod;
    PaintPixels(cr, 0, 0, static_cast<int>(w), static_cast<int>(t.H), [&](double x, double y) {
        const double fade = SideFade(x, w, 0.25);
        Rgba base = Mix(FromRgb(0x010208), FromRgb(0x0A0F2C), fade);
        const Rgba cloud = Nebula(x, y, w, h, 0x3101, 0.42);
        base = Mix(base, cloud, cloud.a);
        base.a = 1;
        return base;
    });
    StarField(cr, w, h, 700, 0x51, 0.9, 1.2, 0.25, 0.55, 0.3);
    StarField(cr, w, h, 160, 0x52, 1.2, 1.8, 0.45, 0.8, 0.3);
    StarField(cr, w, h, 26, 0x53, 1.8, 2.6, 0.7, 1.0, 0.3);
}

void PaintMore1(cairo_t* cr, const Tile& t) {
    const double w = t.W, h = t.H;
    PaintPixels(cr, 0, 0, static_cast<int>(w), static_cast<int>(h), [&](double x, double y) {
        Rgba c = Nebula(x, y, w, h, 0x7702, 0.3);
        c.a *= 0.8;
        return c;
    });
    StarField(cr, w, h, 90, 0x61, 1.3, 2.0, 0.55, 0.95, 0.4);
    StarField(cr, w, h, 14, 0x62, 2.2, 3.0, 0.8, 1.0, 0.4);
}

namespace {

// Multiplies the painted alpha by a fade that reaches 0 at the picture's border over `margin` pixels.
// The menu layers turn about their own centres, so their borders sweep across the screen: a soft
// border blends into the black behind instead of showing a straight edge or a hard-edged gap.
void FadeBorders(cairo_t* cr, double w, double h, double margin) {
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, iw, ih);
    const int stride = cairo_image_surface_get_stride(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    for (int y = 0; y < ih; ++y) {
        for (int x = 0; x < iw; ++x) {
            const double d = std::min({x + 0.5, w - x - 0.5, y + 0.5, h - y - 0.5});
            data[y * stride + x] = static_cast<unsigned char>(std::lround(255 * SmoothStep(0, margin, d)));
        }
    }
    cairo_surface_mark_dirty(mask);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cr, mask, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

}  // namespace

void PaintTitleSpace(cairo_t* cr, const Tile& t) {
    PaintMore(cr, t);
    FadeBorders(cr, t.W, t.H, 110);
}

void PaintTitleSpace1(cairo_t* cr, const Tile& t) {
    PaintMore1(cr, t);
    FadeBorders(cr, t.W, t.H, 140);
}

void PaintMore2(cairo_t* cr, const Tile& t) {
    const double w = t.W, h = t.H;
    // The stage lays this layer's three tiles 70 pixels apart sideways, so no dust or streak may reach
    // the top and bottom edges: the picture fades out there and a join shows no break.
    const double margin = 48;
    auto edgeFade = [&](double y) { return SmoothStep(0, margin, std::min(y, h - y)); };
    // Thin dust, stretched along the fall: this layer scrolls fastest and reads as speed.
    PaintPixels(cr, 0, 0, static_cast<int>(w), static_cast<int>(h), [&](double x, double y) {
        const double n = Fbm(x / h * 14, y / h * 3, 4, 0x991, 0, 3);
        const double dust = SmoothStep(0.56, 0.85, n) * 0.22 * edgeFade(y);
        Rgba c = Mix(FromRgb(0x8AA6D8), FromRgb(0xB48AD8), Fbm(x / h * 2, y / h * 2, 2, 0x992, 0, 2));
        c.a = dust;
        return c;
    });
    Scatter(60, 0x71, [&](int, double u, double v, double s) {
        const double x = u * w, len = 14 + 40 * s;
        // Whole streaks only, inside the faded edges.
        const double y = margin + len + v * (h - 2 * (margin + len));
        CairoPattern p = CairoPattern::Linear(x, y - len, x, y + len);
        p.AddStop(0, 0xBFD8FF, 0);
        p.AddStop(0.5, 0xE8F4FF, 0.35 + 0.3 * s);
        p.AddStop(1, 0xBFD8FF, 0);
        p.SetSource(cr);
        cairo_rectangle(cr, x - 1, y - len, 2, 2 * len);
        cairo_fill(cr);
    });
}

void PaintSpaceBackdrop(cairo_t* cr, double w, double h, uint32_t seed) {
    PaintPixels(cr, 0, 0, static_cast<int>(w), static_cast<int>(h), [&](double x, double y) {
        Rgba base = Mix(FromRgb(0x02030C), FromRgb(0x0B1234), 1 - y / h * 0.6);
        const Rgba cloud = Nebula(x + 300, y, w + 600, h, seed, 0.5);
        base = Mix(base, cloud, cloud.a);
        base.a = 1;
        return base;
    });
    StarField(cr, w, h, 420, seed + 1, 0.9, 1.3, 0.25, 0.6, 1);
    StarField(cr, w, h, 30, seed + 2, 1.6, 2.6, 0.6, 1.0, 1);
}

void PaintHyper(cairo_t* cr, const Tile& t) {
    const double c = t.W / 2;
    PaintPixels(cr, 0, 0, static_cast<int>(t.W), static_cast<int>(t.H), [&](double x, double y) {
        const double dx = x - c, dy = y - c;
        const double r = std::sqrt(dx * dx + dy * dy) / c;
        if (r >= 1) {
            return Rgba{};
        }
        const double theta = std::atan2(dy, dx);
        // Eight arms swept into a spiral: the portal spins, so it must look alike at every angle.
        const double arms = 0.5 + 0.5 * std::sin(8 * theta + 9 * r);
        const double streak = 0.5 + 0.5 * std::sin(23 * theta - 4 * r);
        const double falloff = std::pow(1 - r, 1.6);
        const double core = std::exp(-r * r * 40);
        Rgba col = Mix(FromRgb(0x3FE0FF), FromRgb(0x7A3CFF), SmoothStep(0.15, 0.8, r));
        col = Mix(col, FromRgb(0xFFFFFF), core);
        col.a = std::min(1.0, falloff * (0.25 + 0.55 * arms * arms + 0.2 * streak) + core);
        return col;
    });
}

void PaintPlanet(cairo_t* cr, double cx, double cy, double r, int kind, uint32_t seed, bool ringed) {
    struct Palette {
        uint32_t low, high, accent, air;
    };
    static const Palette palettes[] = {
        {0xB0703A, 0xF2D6A2, 0xD9A066, 0xFFD9A0},  // gas bands
        {0x8A3A1E, 0xE09A5A, 0x5A2410, 0xFFB080},  // desert
        {0x1A4FA0, 0x3FA0E0, 0xF4F8FF, 0x8AD0FF},  // ocean with clouds
        {0x6A6A72, 0xC8C8D0, 0x3A3A44, 0xD0D8E8},  // grey moon
        {0x2A1410, 0x5A2A18, 0xFF7A1A, 0xFF8040},  // lava
        {0x9AC8E8, 0xF0FAFF, 0x6AA0C8, 0xC8F0FF},  // ice
        {0x1E6A2A, 0x7AC04A, 0x2A5AA0, 0x9AF0B0},  // jungle
        {0x5A2A8A, 0xD0A0F0, 0x8A5AC8, 0xE0B0FF},  // violet gas
    };
    const Palette& pal = palettes[kind % 8];
    const double tilt = 0.35;
    auto ring = [&](bool front) {
        if (!ringed) {
            return;
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -tilt);
        cairo_rectangle(cr, -2 * r, front ? 0 : -2 * r, 4 * r, 2 * r);
        cairo_clip(cr);
        cairo_scale(cr, 1, 0.28);
        for (int band = 0; band < 5; ++band) {
            const double inner = r * (1.25 + band * 0.12), outer = inner + r * 0.1;
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, outer, 0, 2 * M_PI);
            cairo_arc_negative(cr, 0, 0, inner, 2 * M_PI, 0);
            SetColor(cr, MixRgb(0xE8D8B8, 0x9A8A70, band / 4.0), 0.75 - band * 0.08);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    };
    ring(false);
    // The lit disc with its thin haze.
    const int size = static_cast<int>(std::ceil(r * 2.3));
    const double ox = cx - size / 2.0, oy = cy - size / 2.0;
    PaintPixels(cr, ox, oy, size, size, [&](double px, double py) {
        const double nx = (px + ox - cx) / r, ny = (py + oy - cy) / r;
        const double d2 = nx * nx + ny * ny;
        const double d = std::sqrt(d2);
        const double lx = -0.62, ly = -0.55, lz = 0.56;
        if (d >= 1) {
            // Thin lit haze just outside the limb.
            const double haze = std::max(0.0, 1 - (d - 1) / 0.08);
            const double lit = std::max(0.0, -(nx * lx + ny * ly) / d);
            Rgba c = FromRgb(pal.air);
            c.a = haze * haze * (0.15 + 0.5 * lit);
            return c;
        }
        const double nz = std::sqrt(1 - d2);
        const double lon = std::atan2(nx, nz), lat = std::asin(ny);
        const double u = lon * 1.4 + 4, v = lat * 1.4 + 4;
        double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
        Rgba c;
        switch (kind % 8) {
            case 0:
            case 7: {
                const double band = std::sin(lat * 11 + (Fbm(u * 2, v * 6, 4, seed) - 0.5) * 4);
                c = Mix(FromRgb(pal.low), FromRgb(pal.high), 0.5 + 0.5 * band);
                c = Mix(c, FromRgb(pal.accent), SmoothStep(0.6, 0.8, Fbm(u * 3, v * 3, 3, seed + 9)) * 0.6);
                break;
            }
            case 2:
            case 6: {
                const double land = Fbm(u * 2, v * 2, 5, seed);
                c = land > 0.52 ? Mix(FromRgb(pal.low), FromRgb(pal.high), SmoothStep(0.52, 0.7, land))
                                : Mix(FromRgb(pal.accent), FromRgb(pal.low), land);
                if (kind % 8 == 2) {
                    c = Mix(FromRgb(pal.low), FromRgb(pal.high), SmoothStep(0.3, 0.6, land));
                    c = Mix(c, FromRgb(0x3A7A3A), SmoothStep(0.55, 0.62, land) * 0.8);
                }
                const double cloud = SmoothStep(0.55, 0.75, Fbm(u * 3 + 11, v * 5, 4, seed + 3));
                c = Mix(c, FromRgb(0xF4F8FF), cloud * 0.85);
                break;
            }
            case 4: {
                const double vein = Ridged(u * 3, v * 3, 4, seed);
                c = Mix(FromRgb(pal.low), FromRgb(pal.high), Fbm(u * 4, v * 4, 4, seed + 2));
                // Glowing lava ignores the light, so it shows on the night side too.
                const double glow = SmoothStep(0.35, 0.8, vein);
                c = Mix(c, FromRgb(pal.accent), glow);
                light = std::max(light, glow * 0.9);
                break;
            }
            default: {
                double n = Fbm(u * 3, v * 3, 5, seed);
                for (int k = 0; k < 7; ++k) {
                    const double cu = 4 + (Dice(k, seed) - 0.5) * 2.2,
                                 cv = 4 + (Dice(k + 20, seed) - 0.5) * 2.2;
                    const double cr2 = 0.08 + 0.16 * Dice(k + 40, seed);
                    const double e =
                        std::sqrt((u / 1.4 - cu / 1.4) * (u / 1.4 - cu / 1.4) + (v - cv) * (v - cv)) / cr2;
                    if (e < 1.2) {
                        n += (e < 1 ? -0.25 * (1 - e * e) : 0.2 * (1.2 - e) / 0.2);
                    }
                }
                c = Mix(FromRgb(pal.accent), FromRgb(pal.high), std::clamp(n, 0.0, 1.0));
                c = Mix(c, FromRgb(pal.low), kind % 8 == 1 ? 0.3 : 0.0);
                break;
            }
        }
        const double rim = std::pow(1 - nz, 3);
        const double shade = 0.06 + 1.05 * std::pow(light, 0.8);
        Rgba out{c.r * shade, c.g * shade, c.b * shade, 1};
        out = Mix(out, FromRgb(pal.air), rim * (0.3 + 0.7 * light));
        // Anti-aliased limb.
        out.a = std::clamp((1 - d) * r + 0.5, 0.0, 1.0);
        return out;
    });
    ring(true);
}

void PaintPlanets1(cairo_t* cr, const Tile& t) {
    const double c = t.W / 2;
    switch (t.Index) {
        case 0:
            PaintPlanet(cr, c, c, 118, 0, 0xA1, false);
            break;
        case 1:
            PaintPlanet(cr, c, c, 112, 1, 0xA2, false);
            break;
        case 2:
            PaintPlanet(cr, c, c, 66, 7, 0xA3, true);
            break;
        default:
            PaintPlanet(cr, c, c, 110, 3, 0xA4, false);
            break;
    }
}

void PaintPlanets2(cairo_t* cr, const Tile& t) {
    static const int kinds[] = {2, 5, 4, 6, 7, 3, 1, 0};
    PaintPlanet(cr, t.W / 2, t.H / 2, 56, kinds[t.Index % 8], 0xB0 + t.Index, false);
}

void PaintLamp(cairo_t* cr, const Tile& t, uint32_t rgb) {
    const double c = t.W / 2;
    // Drawn twice a frame in menus, so the halo stays faint and the core carries the colour.
    Glow(cr, c, c, c, rgb, 0.55);
    Glow(cr, c, c, c * 0.45, MixRgb(rgb, 0xFFFFFF, 0.5), 0.9);
    SetColor(cr, 0xFFFFFF, 0.95);
    cairo_arc(cr, c - 0.5, c - 0.5, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
}

void PaintFlare(cairo_t* cr, const Tile& t) {
    const bool wide = t.W > t.H;
    const double cx = t.W / 2, cy = t.H / 2;
    const double len = wide ? cx : cy, thick = wide ? cy : cx;
    GlowEllipse(cr, cx, cy, wide ? len : thick, wide ? thick : len, 0x4FD8FF, 0.35);
    GlowEllipse(cr, cx, cy, wide ? len : thick * 0.25, wide ? thick * 0.25 : len, 0xBFF4FF, 0.7);
    Glow(cr, cx, cy, thick * 0.7, 0xFFFFFF, 0.9);
}

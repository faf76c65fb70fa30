/*
 * Renders a review sheet of finished pictures. Layout flows the entries left to right in rows of a
 * fixed 1800-pixel width and chooses each one's display scale. WriteContactSheet then sizes an RGB
 * surface to the height that Layout reports and paints a dark background. Each entry is drawn over
 * a checkerboard, with its tile grid and two caption lines, and the sheet is saved as a PNG.
 * Layout has to run first because the surface height depends on it.
 */
#include "ContactSheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "Draw.hpp"
#include "Fonts.hpp"
#include "Render.hpp"

namespace {

constexpr int SheetWidth = 1800;
constexpr int Margin = 16;
constexpr int LabelHeight = 34;
// Large pictures are shown smaller so that the sheet stays readable; small ones are enlarged.
constexpr double MaxShownWidth = 600;
constexpr double MaxShownHeight = 330;

double ScaleFor(const ArtImage& image) {
    // Largest scale that fits the 600 x 330 box. Doubling applies only when the picture fits at
    // twice its size and is at most 100 pixels wide; otherwise pictures are never enlarged. For
    // example, a 44 x 44 prize gives s = 7.5 with 88 <= 200, so 2, while an 800 x 600 screen gives
    // min(0.75, 0.55) = 0.55.
    double s = std::min(MaxShownWidth / image.Width, MaxShownHeight / image.Height);
    if (s >= 2 && image.Width * 2 <= 200) {
        return 2;
    }
    return std::min(1.0, s);
}

struct Placed {
    const SheetEntry* Entry;
    double X, Y, Scale;
};

std::vector<Placed> Layout(const std::vector<SheetEntry>& entries, int& height) {
    std::vector<Placed> placed;
    double x = Margin, y = Margin, rowHeight = 0;
    for (const SheetEntry& e : entries) {
        const double s = ScaleFor(*e.Image);
        // A cell is never narrower than 220 pixels, even for tiny pictures; its height adds the
        // 34-row label strip.
        const double w = std::max(e.Image->Width * s, 220.0), h = e.Image->Height * s + LabelHeight;
        // Starts a new row when the cell would cross the right margin, but not at the start of a
        // row, so an oversized entry sits alone on its row instead of leaving an empty row above
        // it.
        if (x + w > SheetWidth - Margin && x > Margin) {
            x = Margin;
            y += rowHeight + Margin;
            rowHeight = 0;
        }
        // Keeps a pointer into `entries`, so the caller's vector must outlive the returned layout.
        placed.push_back({&e, x, y, s});
        x += w + Margin;
        rowHeight = std::max(rowHeight, h);
    }
    height = static_cast<int>(y + rowHeight + Margin);
    return placed;
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColor(cr, 0x2A2E3A);
    cairo_paint(cr);
    for (double cy = y; cy < y + h; cy += 8) {
        // Odd 8-pixel rows start one square later, which gives the alternating pattern; the clip
        // trims squares that run past the right or bottom edge.
        for (double cx = x + (static_cast<int>((cy - y) / 8) % 2) * 8; cx < x + w; cx += 16) {
            cairo_rectangle(cr, cx, cy, 8, 8);
        }
    }
    SetColor(cr, 0x353A48);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawEntry(cairo_t* cr, const Placed& p) {
    const ArtItem& item = *p.Entry->Item;
    const ArtImage& image = *p.Entry->Image;
    const double w = image.Width * p.Scale, h = image.Height * p.Scale;
    Checker(cr, p.X, p.Y, w, h);
    // The surface is destroyed right after painting; nearest filtering keeps doubled texels as
    // sharp 2 x 2 blocks.
    cairo_surface_t* s = SurfaceFromImage(image);
    cairo_save(cr);
    cairo_translate(cr, p.X, p.Y);
    cairo_scale(cr, p.Scale, p.Scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    // Tile grid.
    for (int i = 0; i < item.Tiles; ++i) {
        const double tx = p.X + (i % item.Columns) * item.TileWidth * p.Scale;
        const double ty = p.Y + (i / item.Columns) * item.TileHeight * p.Scale;
        cairo_rectangle(cr, tx + 0.5, ty + 0.5, item.TileWidth * p.Scale - 1, item.TileHeight * p.Scale - 1);
    }
    SetColor(cr, 0xFF40A0, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    UseFont(cr, Face::BodyBold, 12);
    SetColor(cr, 0xFFFFFF);
    ShowText(cr, item.Name + "  [" + p.Entry->File + "]", p.X, p.Y + h + 14, Align::Left);
    UseFont(cr, Face::Body, 11);
    SetColor(cr, 0xA0B0C8);
    ShowText(cr,
             std::to_string(item.TileWidth) + " x " + std::to_string(item.TileHeight) + ", " +
                 std::to_string(item.Tiles) + " tiles" +
                 (p.Scale != 1 ? ", shown at " + std::to_string(static_cast<int>(p.Scale * 100)) + "%" : ""),
             p.X, p.Y + h + 28, Align::Left);
}

}  // namespace

bool WriteContactSheet(const std::vector<SheetEntry>& entries, const std::string& path) {
    int height = 0;
    const std::vector<Placed> placed = Layout(entries, height);
    // RGB24 has no alpha channel, so the sheet is fully opaque whatever the entries contain.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    SetColor(cr, 0x12141C);
    cairo_paint(cr);
    for (const Placed& p : placed) {
        DrawEntry(cr, p);
    }
    cairo_destroy(cr);
    // The result is true only when cairo reports success writing the PNG.
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

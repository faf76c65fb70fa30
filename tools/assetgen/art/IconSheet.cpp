/*
 * Builds one PNG review sheet from a list of icon images. WriteIconSheet sorts the icons into
 * three Band values: two show every size at 1:1, on a dark and on a light background, and one
 * shows only icons no wider than EnlargedUpTo, scaled up. Each band measures its own size, so the
 * sheet takes the widest band's width and the sum of the band heights, then paints the strips from
 * the top down.
 */
#include "IconSheet.hpp"

#include <cairo.h>

#include <algorithm>

#include "Draw.hpp"
#include "Fonts.hpp"
#include "Render.hpp"

namespace {

constexpr double Margin = 24;
constexpr double LabelHeight = 22;
// Sizes up to this many pixels are also shown enlarged to about the largest size, pixel for pixel,
// where a blurred or broken edge shows.
constexpr int EnlargedUpTo = 64;
constexpr int EnlargedSize = 256;

// The factor comes from integer division, so each source pixel becomes an exact square block: 32
// px gives 8 (256 px), 48 px gives 5 (240 px) and 64 px gives 4; icons wider than 256 px get 1.
double EnlargementOf(const ArtImage& icon) {
    return std::max(1, EnlargedSize / icon.Width);
}

// Draws `icon` with its top-left corner at (x, y), `scale` times enlarged without smoothing.
void DrawIcon(cairo_t* cr, const ArtImage& icon, double x, double y, double scale) {
    cairo_surface_t* s = SurfaceFromImage(icon);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    // Nearest filtering keeps enlarged pixels hard-edged. It is set after the source is chosen, so
    // it applies to this surface's pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, uint32_t rgb) {
    UseFont(cr, Face::Body, 12);
    SetColor(cr, rgb);
    ShowText(cr, text, x, y, Align::Left);
}

std::string SizeName(const ArtImage& icon) {
    return std::to_string(icon.Width) + " x " + std::to_string(icon.Height);
}

// One band of the sheet: every icon side by side, each at its own scale, on one background colour.
struct Band {
    std::vector<const ArtImage*> Icons;
    bool Enlarged = false;
    uint32_t Background = 0;
    uint32_t Text = 0;

    double Scale(const ArtImage& icon) const { return Enlarged ? EnlargementOf(icon) : 1; }

    double Width() const {
        double width = Margin;
        for (const ArtImage* icon : Icons) {
            // Each column is at least 90 wide so its label fits under small icons: two 16 px icons
            // at 1:1 give 24 + (90 + 24) * 2 = 252.
            width += std::max(icon->Width * Scale(*icon), 90.0) + Margin;
        }
        return width;
    }

    double Tallest() const {
        double tallest = 0;
        for (const ArtImage* icon : Icons) {
            tallest = std::max(tallest, icon->Height * Scale(*icon));
        }
        return tallest;
    }

    double Height() const { return Margin + Tallest() + LabelHeight + Margin; }

    void Draw(cairo_t* cr, double y, double width) const {
        cairo_rectangle(cr, 0, y, width, Height());
        SetColor(cr, Background);
        cairo_fill(cr);
        // All icons stand on one bottom line, so shorter icons are bottom-aligned. The label
        // baseline sits 16 below that line, inside LabelHeight.
        const double bottom = y + Margin + Tallest();
        double x = Margin;
        for (const ArtImage* icon : Icons) {
            const double scale = Scale(*icon);
            DrawIcon(cr, *icon, x, bottom - icon->Height * scale, scale);
            const std::string zoom =
                scale != 1 ? " at " + std::to_string(static_cast<int>(scale * 100)) + "%" : "";
            Label(cr, SizeName(*icon) + zoom, x, bottom + 16, Text);
            x += std::max(icon->Width * scale, 90.0) + Margin;
        }
    }
};

}  // namespace

bool WriteIconSheet(const std::vector<ArtImage>& icons, const std::string& path) {
    // These are pointers into `icons`, which must stay unchanged until the sheet is written.
    std::vector<const ArtImage*> all, small;
    for (const ArtImage& icon : icons) {
        all.push_back(&icon);
        if (icon.Width <= EnlargedUpTo) {
            small.push_back(&icon);
        }
    }
    const Band bands[] = {
        {all, false, 0x12141C, 0xA0B0C8},
        {all, false, 0xE8E8EC, 0x303848},
        {small, true, 0x2A2E3A, 0xA0B0C8},
    };
    // If no icon is small enough, the third band still takes Margin + LabelHeight + Margin = 70
    // pixels as an empty strip.
    double width = 0, height = 0;
    for (const Band& band : bands) {
        width = std::max(width, band.Width());
        height += band.Height();
    }
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = cairo_create(sheet);
    double y = 0;
    for (const Band& band : bands) {
        band.Draw(cr, y, width);
        y += band.Height();
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

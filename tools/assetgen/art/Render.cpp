/*
 * Turns an ArtItem into a sheet of tiles. RenderItem lays the tiles out in rows of Columns, has
 * the item's painter draw each one into its own clipped cell of a premultiplied cairo surface,
 * then copies the surface out as straight-alpha ARGB and applies the item's finish.
 * SurfaceFromImage goes the other way, premultiplying an image into a new surface that the caller
 * must destroy.
 */
#include "Render.hpp"

#include <cassert>
#include <cstring>

namespace {

// Below this alpha a collidable texel is dropped; at or above it the texel becomes solid. Chosen so
// that the anti-aliased rim keeps about half its pixels: the outline stays smooth at 1:1 scale.
constexpr uint32_t HardThreshold = 112;

// Divides each colour channel by alpha with rounding, clamped at 255: alpha 128 and channel 64
// give (16320 + 64) / 128 = 128. Alpha 0 yields all zeros and alpha 255 passes through unchanged.
uint32_t Unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0) {
        return 0;
    }
    if (a == 255) {
        return p;
    }
    auto channel = [&](int shift) {
        const uint32_t c = (p >> shift) & 0xFF;
        const uint32_t v = (c * 255 + a / 2) / a;
        return (v > 255 ? 255u : v) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

// Runs on straight-alpha texels, so Hard and Opaque keep each texel's colour and only raise its
// alpha to 255; Hard clears a texel whose alpha is below the threshold to 0 entirely.
void ApplyFinish(ArtImage& image, Finish look) {
    for (uint32_t& texel : image.Argb) {
        const uint32_t a = texel >> 24;
        switch (look) {
            case Finish::Soft:
                break;
            case Finish::Hard:
                texel = a < HardThreshold ? 0 : (texel | 0xFF000000u);
                break;
            case Finish::Opaque:
                texel |= 0xFF000000u;
                break;
        }
    }
}

}  // namespace

ArtImage ImageFromSurface(cairo_surface_t* surface) {
    // The flush makes pending drawing reach the pixel data before it is read; rows are reached
    // through the stride, which can be wider than the width times four.
    cairo_surface_flush(surface);
    ArtImage image;
    image.Width = cairo_image_surface_get_width(surface);
    image.Height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    image.Argb.resize(static_cast<size_t>(image.Width) * image.Height);
    for (int y = 0; y < image.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.Width; ++x) {
            image.Argb[static_cast<size_t>(y) * image.Width + x] = Unpremultiply(row[x]);
        }
    }
    return image;
}

cairo_surface_t* SurfaceFromImage(const ArtImage& image) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.Height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.Width; ++x) {
            const uint32_t p = image.Argb[static_cast<size_t>(y) * image.Width + x];
            const uint32_t a = p >> 24;
            auto pre = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255 << shift; };
            row[x] = (a << 24) | pre(16) | pre(8) | pre(0);
        }
    }
    // The pixels were written directly, so cairo must be told before anything draws from this
    // surface.
    cairo_surface_mark_dirty(s);
    return s;
}

ArtImage RenderItem(const ArtItem& item) {
    assert(item.TileWidth > 0 && item.TileHeight > 0 && item.Tiles > 0 && item.Columns > 0);
    // Rows round up: 10 tiles in 4 columns give 3 rows, tile 5 sits at column 1, row 1, and the
    // last row's unused cells stay clear.
    const int rows = (item.Tiles + item.Columns - 1) / item.Columns;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, item.Columns * item.TileWidth,
                                                          rows * item.TileHeight);
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < item.Tiles; ++i) {
        cairo_save(cr);
        cairo_translate(cr, (i % item.Columns) * item.TileWidth, (i / item.Columns) * item.TileHeight);
        cairo_rectangle(cr, 0, 0, item.TileWidth, item.TileHeight);
        cairo_clip(cr);
        item.Paint(cr, Tile{i, static_cast<double>(item.TileWidth), static_cast<double>(item.TileHeight)});
        cairo_restore(cr);
    }
    assert(cairo_status(cr) == CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    ArtImage image = ImageFromSurface(surface);
    cairo_surface_destroy(surface);
    ApplyFinish(image, item.Look);
    return image;
}

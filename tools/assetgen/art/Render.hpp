#pragma once

#include "ArtItem.hpp"

// Paints every tile of `item` and applies its finish. Deterministic: the same item gives the same texels.
ArtImage RenderItem(const ArtItem& item);

// The texels of a Cairo ARGB32 surface as straight-alpha 0xAARRGGBB, transparent texels zeroed.
ArtImage ImageFromSurface(cairo_surface_t* surface);

// A new Cairo ARGB32 surface holding `image` (premultiplied, as Cairo keeps it); the caller destroys it.
cairo_surface_t* SurfaceFromImage(const ArtImage& image);

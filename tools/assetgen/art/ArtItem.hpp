#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One tile being painted: its number in the item and its size in pixels. The painter's cairo context
// is already translated to the tile's top-left corner and clipped to the tile.
struct Tile {
    int Index = 0;
    double W = 0;
    double H = 0;
};

// How the painted picture is turned into texels.
enum class Finish {
    // Anti-aliased alpha as painted (glows, smoke, menu art).
    Soft,
    // Pixel-collision sprites: faint texels become exactly 0 and the rest fully opaque, so the
    // silhouette that collides is the one the player sees.
    Hard,
    // No transparency at all (backgrounds, invisible collision shapes).
    Opaque,
};

// One image-list item as the generator makes it: the tile grid and the painter of one tile.
// The picture is Columns tiles wide and ceil(Tiles / Columns) tiles high; cells past Tiles stay empty.
struct ArtItem {
    std::string Name;
    int TileWidth = 0;
    int TileHeight = 0;
    int Tiles = 1;
    int Columns = 1;
    Finish Look = Finish::Soft;
    std::function<void(cairo_t*, const Tile&)> Paint;
    // Items of the same name in both files share one picture unless their variants differ.
    std::string Variant;
};

// A finished picture: Width x Height texels, 0xAARRGGBB with straight (not premultiplied) alpha.
// Every texel with alpha 0 is exactly 0.
struct ArtImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Argb;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The image list's data files (".oil"): a component stream in a resource wrapper, holding one
// collection of picture items. This is the one implementation of the format: the image list loads
// through ReadOilFile, and tools that make or inspect data files (no screen needed) use both functions.

// One item as stored in a data file.
struct TOilItemData {
    std::string Name;
    // "TBitmap", "TPNGObject", "TIcon", "TMetafile", or empty for no picture.
    std::string PictureClass;
    // The picture's complete file (a BMP file starting "BM", a PNG file through IEND, ...).
    std::vector<uint8_t> PictureBytes;
    int TileWidth = 1;
    int TileHeight = 1;
    // 0x00BBGGRR, or a system colour 0xFF000000 + index, or clNone / clDefault.
    uint32_t TransparentColor = 0;
    bool Transparent = false;
    std::string Filepath;

    bool operator==(const TOilItemData&) const = default;
};

struct TOilReadResult {
    // Every item completed before the end of the collection or before the first error.
    std::vector<TOilItemData> Items;
    bool Ok = false;
    // What went wrong, for tools and tests; the game shows its own fixed message instead.
    std::string Error;
};

// Parses a whole data file. Accepts every value tag the stream format knows, items with or without an
// index, properties in any order, colour identifiers for TransparentColor. A tile size of 0, an unknown
// property or identifier, a value of the wrong kind, a bad header or a truncated stream is an error.
// An unknown or empty picture class gives an item without a picture, not an error.
TOilReadResult ReadOilFile(const std::vector<uint8_t>& bytes);

// Writes the items as a data file: the resource wrapper, then the stream with the smallest integer
// tags, strings as short strings up to 255 characters and long strings beyond, the item properties in
// their fixed order, empty strings and missing pictures left out.
std::vector<uint8_t> WriteOilFile(const std::vector<TOilItemData>& items);

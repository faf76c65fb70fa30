#pragma once

#include <string>
#include <vector>

#include "ArtItem.hpp"

// One picture of the sheet: which file it is in, the item and its finished texels.
struct SheetEntry {
    std::string File;
    const ArtItem* Item = nullptr;
    const ArtImage* Image = nullptr;
};

// Lays every entry out on a dark review sheet (tiles outlined, name, tile size, tile count and file
// under each) and writes it as a PNG to `path`. Returns false when the file cannot be written.
[[nodiscard]] bool WriteContactSheet(const std::vector<SheetEntry>& entries, const std::string& path);

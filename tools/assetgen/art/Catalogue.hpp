#pragma once

#include <vector>

#include "ArtItem.hpp"

// The items of the two data files, in file order; item 0 of each is the glyph sheet.
// Names shared by both files come from the same entry, so their pictures are identical.
std::vector<ArtItem> MenuFileItems();  // "Data/data.oil"
std::vector<ArtItem> GameFileItems();  // "Data/data1.oil"

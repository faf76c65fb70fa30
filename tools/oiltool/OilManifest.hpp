#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/VeltoImageList/OilFile.hpp"

// The text file that `extract` writes next to the pictures and `pack` reads back: one block per item,
// in file order, giving everything of the item but its picture bytes, plus the picture's file name.
//
//   [item]
//   Name=font
//   Class=TPNGObject
//   File=000_font.png
//   TileWidth=27
//   TileHeight=27
//   TransparentColor=0x00000000     (or a colour name such as clFuchsia)
//   Transparent=false
//   Filepath=
//
// Lines starting with '#' and blank lines are ignored. An item without a picture has an empty Class
// and File.
struct ManifestItem {
    TOilItemData Data;  // PictureBytes stays empty in a manifest
    std::string File;
};

inline constexpr const char* kManifestName = "manifest.txt";

[[nodiscard]] std::string FormatManifest(const std::vector<ManifestItem>& items);

// nullopt with error set ("line N: ...") for a key outside a block, an unknown key, a bad number or
// colour, or a tile size below 1.
[[nodiscard]] std::optional<std::vector<ManifestItem>> ParseManifest(const std::string& text,
                                                                     std::string& error);

#pragma once

#include <filesystem>
#include <ostream>
#include <string>

// The three commands of the data-file tool. Each returns false with a message in error when it cannot
// finish; extract and pack may leave files they had already written.

// Prints one line per item: index, name, picture class, picture size, tile size, tile count and colour
// key ("off" or "on" with the colour as 0x00BBGGRR).
[[nodiscard]] bool ListOilFile(const std::filesystem::path& file, std::ostream& out, std::string& error);

// Writes every picture of the file into dir (created when needed) as "NNN_name.png", plus
// manifest.txt. PNG pictures are written byte for byte; BMP pictures are converted to PNG and go back
// to BMP on pack. Pictures without pixels (icons, metafiles) are written as they are stored.
[[nodiscard]] bool ExtractOilFile(const std::filesystem::path& file, const std::filesystem::path& dir,
                                  std::string& error);

// Builds a data file from dir's manifest.txt and the pictures it names. A picture file already in its
// item's format (PNG for TPNGObject, BMP for TBitmap) is stored byte for byte; a PNG or BMP file given
// for the other class is converted. So pack of extract gives back an equivalent file.
[[nodiscard]] bool PackOilFile(const std::filesystem::path& dir, const std::filesystem::path& file,
                               std::string& error);

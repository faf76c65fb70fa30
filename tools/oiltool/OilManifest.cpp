/*
 * Writes a list of image-list items as manifest text and reads that text back into items.
 * FormatManifest emits one block per item, spelling every field the way ParseManifest accepts it,
 * so extracting and then packing keeps the fields. ParseManifest opens a new default item at each
 * [item] line. ApplyField then sets that item's fields from the key=value lines that follow,
 * checking numbers and colours through ParseInt and ParseColour.
 */
#include "OilManifest.hpp"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "engine/VeltoImageList/OilColors.hpp"

std::string FormatManifest(const std::vector<ManifestItem>& items) {
    std::ostringstream out;
    out << "# Image-list data file manifest: one [item] block per item, in file order.\n";
    for (const ManifestItem& item : items) {
        const TOilItemData& d = item.Data;
        char colour[16];
        // Eight upper-case hex digits after 0x, the form ParseColour reads back: 255 becomes
        // 0x000000FF.
        std::snprintf(colour, sizeof colour, "0x%08X", d.TransparentColor);
        out << "\n[item]\nName=" << d.Name << "\nClass=" << d.PictureClass << "\nFile=" << item.File
            << "\nTileWidth=" << d.TileWidth << "\nTileHeight=" << d.TileHeight
            << "\nTransparentColor=" << colour << "\nTransparent=" << (d.Transparent ? "true" : "false")
            << "\nFilepath=" << d.Filepath << '\n';
    }
    return out.str();
}

namespace {

// from_chars must consume the whole text, so a leading '+', spaces or trailing characters give
// nullopt, as does a value outside int.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<uint32_t> ParseColour(const std::string& text) {
    // A 0x prefix needs at least one character after it; "0x" alone is passed to ColorFromIdent
    // like a name. The hex digits must fill the rest of the text and fit in 32 bits.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
        if (ec == std::errc() && end == text.data() + text.size()) {
            return value;
        }
        return std::nullopt;
    }
    return ColorFromIdent(text);
}

// Applies one key=value line to the item; false when the key or value is not acceptable.
bool ApplyField(ManifestItem& item, const std::string& key, const std::string& value) {
    // Keys are matched exactly and case-sensitively with no trimming, so "Name = x" has the
    // unknown key "Name " and fails. A repeated key overwrites the earlier value.
    TOilItemData& d = item.Data;
    if (key == "Name") {
        d.Name = value;
    } else if (key == "Class") {
        d.PictureClass = value;
    } else if (key == "File") {
        item.File = value;
    } else if (key == "Filepath") {
        d.Filepath = value;
    } else if (key == "TileWidth" || key == "TileHeight") {
        // Both sizes share one check, and a size of 0 or below is refused.
        const auto size = ParseInt(value);
        if (!size || *size < 1) {
            return false;
        }
        (key == "TileWidth" ? d.TileWidth : d.TileHeight) = *size;
    } else if (key == "TransparentColor") {
        const auto colour = ParseColour(value);
        if (!colour) {
            return false;
        }
        d.TransparentColor = *colour;
    } else if (key == "Transparent") {
        // Only the lower-case words that FormatManifest writes are accepted.
        if (value != "true" && value != "false") {
            return false;
        }
        d.Transparent = value == "true";
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Line numbers count every line, blank and comment lines included, so the error points at the
// right line of the file.
std::optional<std::vector<ManifestItem>> ParseManifest(const std::string& text, std::string& error) {
    std::vector<ManifestItem> items;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Drops a trailing carriage return so that files with CRLF line ends parse the same way.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line == "[item]") {
            // A new item starts with TOilItemData's defaults, and any key absent from its block
            // keeps its default.
            items.emplace_back();
            continue;
        }
        // Splits at the first '=', so a value may itself contain '=', and an empty value such as
        // "Filepath=" is allowed. A key line before any [item] has no item to go to and fails.
        const auto equals = line.find('=');
        if (items.empty() || equals == std::string::npos ||
            !ApplyField(items.back(), line.substr(0, equals), line.substr(equals + 1))) {
            error = "line " + std::to_string(number) + ": cannot use \"" + line + "\"";
            return std::nullopt;
        }
    }
    return items;
}

/*
 * Implements the list, extract and pack commands over an image-list data file. For list and
 * extract, ReadItems loads the file and parses it with ReadOilFile. Extract writes each item's
 * picture into a folder together with a manifest built by FormatManifest, turning any picture that
 * decodes to pixels into PNG. Pack reads that manifest back with ParseManifest and loads each
 * named picture file. It re-encodes a picture to the item's class where needed through
 * PictureBytesFor, then writes the file with WriteOilFile. Each command returns false with a
 * message in error and stops at its first failure.
 */
#include "OilToolCommands.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "OilManifest.hpp"
#include "engine/Picture/TPicture.hpp"
#include "engine/VeltoImageList/OilFile.hpp"

namespace {

namespace fs = std::filesystem;

// Reads the whole file; a file that cannot be opened gives nullopt, while an empty file gives an
// empty vector.
std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check makes a failure while flushing count as a write error too.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::optional<std::vector<TOilItemData>> ReadItems(const fs::path& file, std::string& error) {
    const auto bytes = ReadBytes(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    TOilReadResult result = ReadOilFile(*bytes);
    if (!result.Ok) {
        error = file.string() + ": " + result.Error;
        return std::nullopt;
    }
    return std::move(result.Items);
}

// The picture with pixels when its class is one the image list decodes, else an empty picture.
TPicture Decode(const TOilItemData& item) {
    // Clearing on failure leaves callers a single test, HasPixels, for both a failed load and a
    // picture without pixels.
    TPicture picture;
    if (!picture.LoadFromData(item.PictureClass, item.PictureBytes) || !picture.HasPixels()) {
        picture.Clear();
    }
    return picture;
}

// Index and name make the file name; characters a file system may dislike become '_'.
std::string PictureFileName(std::size_t index, const TOilItemData& item, const std::string& extension) {
    char prefix[32];
    // The index is zero-padded to three digits and grows wider past 999: 5 gives "005_", 1234
    // gives "1234_". The index keeps file names apart when items share a name.
    std::snprintf(prefix, sizeof prefix, "%03zu_", index);
    std::string name = item.Name;
    // Each byte outside ASCII letters, digits, '-' and '_' becomes '_', so item 5 named "big ship"
    // with extension png gives "005_big_ship.png".
    for (char& c : name) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        if (!safe) {
            c = '_';
        }
    }
    return prefix + name + "." + extension;
}

// Used only for pictures written with their stored bytes; any class other than the three named
// here gets "png".
std::string RawExtension(const std::string& pictureClass) {
    if (pictureClass == "TIcon") {
        return "ico";
    }
    if (pictureClass == "TMetafile") {
        return "wmf";
    }
    return pictureClass == "TBitmap" ? "bmp" : "png";
}

bool IsPng(const std::vector<uint8_t>& b) {
    // Checks the first four bytes of the PNG signature but requires at least eight bytes.
    return b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}
bool IsBmp(const std::vector<uint8_t>& b) {
    return b.size() >= 2 && b[0] == 'B' && b[1] == 'M';
}

// The bytes to store for a picture file given for an item of pictureClass.
std::optional<std::vector<uint8_t>> PictureBytesFor(const std::string& pictureClass,
                                                    std::vector<uint8_t> bytes, std::string& error) {
    // Classes other than TPNGObject and TBitmap are stored exactly as read, and so is a file
    // already in its class's format; only a mismatch is converted.
    const bool wantsPixels = pictureClass == "TPNGObject" || pictureClass == "TBitmap";
    if (!wantsPixels || (pictureClass == "TPNGObject" && IsPng(bytes)) ||
        (pictureClass == "TBitmap" && IsBmp(bytes))) {
        return bytes;
    }
    const bool png = IsPng(bytes);
    TPicture source;
    std::string why;
    // The file must start as PNG or BMP. It is decoded as whichever it is and re-encoded in the
    // item's class, so a TBitmap item given the PNG that extract wrote goes back to BMP bytes
    // here. why stays empty when the signature test fails, hence the fallback message.
    if ((!png && !IsBmp(bytes)) ||
        !source.LoadFromData(png ? "TPNGObject" : "TBitmap", std::move(bytes), &why)) {
        error = why.empty() ? "not a PNG or BMP picture" : why;
        return std::nullopt;
    }
    return TPicture::FromPixels(pictureClass, source.Width(), source.Height(), source.Pixels()).FileBytes();
}

}  // namespace

bool ListOilFile(const fs::path& file, std::ostream& out, std::string& error) {
    const auto items = ReadItems(file, error);
    if (!items) {
        return false;
    }
    char line[256];
    // Column widths are fixed by the format; a value wider than its column pushes the rest of the
    // row to the right.
    std::snprintf(line, sizeof line, "%-5s %-20s %-11s %-11s %-9s %6s  %s\n", "Index", "Name", "Class",
                  "Picture", "Tile", "Tiles", "ColourKey");
    out << line;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const TOilItemData& item = (*items)[i];
        const TPicture picture = Decode(item);
        // '-' marks the size and count of items whose picture gives no pixels.
        std::string size = "-", count = "-";
        if (picture.HasPixels()) {
            size = std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
            // Whole tiles across times whole tiles down, with partial tiles dropped: a 100x60
            // picture with 27x27 tiles gives 3 x 2 = 6.
            count = std::to_string((picture.Width() / item.TileWidth) * (picture.Height() / item.TileHeight));
        }
        const std::string tile = std::to_string(item.TileWidth) + "x" + std::to_string(item.TileHeight);
        char key[32];
        std::snprintf(key, sizeof key, "%s 0x%08X", item.Transparent ? "on" : "off", item.TransparentColor);
        std::snprintf(line, sizeof line, "%-5zu %-20s %-11s %-11s %-9s %6s  %s\n", i, item.Name.c_str(),
                      item.PictureClass.empty() ? "-" : item.PictureClass.c_str(), size.c_str(), tile.c_str(),
                      count.c_str(), key);
        out << line;
    }
    return true;
}

bool ExtractOilFile(const fs::path& file, const fs::path& dir, std::string& error) {
    const auto items = ReadItems(file, error);
    if (!items) {
        return false;
    }
    std::error_code ec;
    // create_directories reports no error for a folder that already exists, so extracting into an
    // existing folder overwrites files of the same name.
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    std::vector<ManifestItem> manifest;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const TOilItemData& item = (*items)[i];
        // The manifest entry copies the item without its picture bytes. An item without a class
        // keeps an empty File, and pack reads it back as an item with no picture.
        ManifestItem entry{item, ""};
        entry.Data.PictureBytes.clear();
        if (!item.PictureClass.empty()) {
            const TPicture picture = Decode(item);
            std::vector<uint8_t> bytes = item.PictureBytes;
            std::string extension = RawExtension(item.PictureClass);
            // Any decoded picture that is not already PNG is written as PNG. A PNG item, or one
            // that does not decode, keeps its stored bytes under the extension RawExtension gives.
            if (picture.HasPixels() && item.PictureClass != "TPNGObject") {
                bytes =
                    TPicture::FromPixels("TPNGObject", picture.Width(), picture.Height(), picture.Pixels())
                        .FileBytes();
                extension = "png";
            }
            entry.File = PictureFileName(i, item, extension);
            // Stops at the first failed write: pictures already written stay, and the manifest,
            // which is written last, is then not written.
            if (!WriteBytes(dir / entry.File, bytes, error)) {
                return false;
            }
        }
        manifest.push_back(std::move(entry));
    }
    const std::string text = FormatManifest(manifest);
    return WriteBytes(dir / kManifestName, std::vector<uint8_t>(text.begin(), text.end()), error);
}

bool PackOilFile(const fs::path& dir, const fs::path& file, std::string& error) {
    const auto text = ReadBytes(dir / kManifestName);
    if (!text) {
        error = "cannot read " + (dir / kManifestName).string();
        return false;
    }
    auto manifest = ParseManifest(std::string(text->begin(), text->end()), error);
    if (!manifest) {
        // The parentheses build a std::string first; kManifestName is a const char*, and adding
        // two character pointers would not compile.
        error = kManifestName + (": " + error);
        return false;
    }
    std::vector<TOilItemData> items;
    // Items keep manifest order, which becomes their order in the packed file.
    for (ManifestItem& entry : *manifest) {
        TOilItemData item = std::move(entry.Data);
        // An item with no class is packed with empty picture bytes, since a manifest never fills
        // them.
        if (!item.PictureClass.empty()) {
            auto bytes = ReadBytes(dir / entry.File);
            // An item with a class fails when its File is empty or its picture file cannot be
            // opened.
            if (entry.File.empty() || !bytes) {
                error = "item \"" + item.Name + "\": cannot read picture \"" + entry.File + "\"";
                return false;
            }
            auto stored = PictureBytesFor(item.PictureClass, std::move(*bytes), error);
            if (!stored) {
                error = "item \"" + item.Name + "\": " + entry.File + ": " + error;
                return false;
            }
            item.PictureBytes = std::move(*stored);
        }
        items.push_back(std::move(item));
    }
    // WriteOilFile runs only after every picture is read and converted, so a failure above leaves
    // the target file untouched.
    return WriteBytes(file, WriteOilFile(items), error);
}

// assetgen-art: paints every picture of the game and writes the two image-list data files.
//
//   assetgen-art OUTPUT_DIR [CONTACT_SHEET_PNG]
//
// Writes OUTPUT_DIR/Data/data.oil and OUTPUT_DIR/Data/data1.oil, and a review sheet of every item
// (by default next to OUTPUT_DIR, as art-contact-sheet.png; it is not shipped). The output depends
// only on this program's sources and the installed fonts: no clock, no random seed from outside.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Catalogue.hpp"
#include "ContactSheet.hpp"
#include "Fonts.hpp"
#include "Render.hpp"
#include "engine/Picture/PngCodec.hpp"
#include "engine/VeltoImageList/OilFile.hpp"

namespace {

namespace fs = std::filesystem;

// Renders each name (and variant) once: items in both files share one picture.
class PictureCache {
public:
    const ArtImage& Get(const ArtItem& item) {
        const std::string key = item.Name + '/' + item.Variant;
        auto it = m_images.find(key);
        if (it == m_images.end()) {
            it = m_images.emplace(key, RenderItem(item)).first;
        }
        return it->second;
    }

private:
    std::map<std::string, ArtImage> m_images;
};

TOilItemData ToOilItem(const ArtItem& item, const ArtImage& image) {
    TOilItemData data;
    data.Name = item.Name;
    data.PictureClass = "TPNGObject";
    data.PictureBytes = EncodePng(TPixelImage{image.Width, image.Height, image.Argb});
    data.TileWidth = item.TileWidth;
    data.TileHeight = item.TileHeight;
    data.TransparentColor = 0;
    data.Transparent = false;
    return data;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool WriteDataFile(const fs::path& path, const std::vector<ArtItem>& items, PictureCache& cache) {
    std::vector<TOilItemData> records;
    for (const ArtItem& item : items) {
        records.push_back(ToOilItem(item, cache.Get(item)));
        if (records.back().PictureBytes.empty()) {
            std::fprintf(stderr, "assetgen-art: could not encode %s\n", item.Name.c_str());
            return false;
        }
    }
    if (!WriteFile(path, WriteOilFile(records))) {
        std::fprintf(stderr, "assetgen-art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int Run(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: assetgen-art OUTPUT_DIR [CONTACT_SHEET_PNG]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path sheet =
        argc == 3 ? fs::path(argv[2]) : fs::absolute(out).parent_path() / "art-contact-sheet.png";
    std::error_code error;
    fs::create_directories(out / "Data", error);
    if (!error && sheet.has_parent_path()) {
        fs::create_directories(sheet.parent_path(), error);
    }
    if (error) {
        std::fprintf(stderr, "assetgen-art: cannot create the output folders: %s\n", error.message().c_str());
        return 1;
    }
    const std::vector<ArtItem> menu = MenuFileItems();
    const std::vector<ArtItem> game = GameFileItems();
    PictureCache cache;
    if (!WriteDataFile(out / "Data" / "data.oil", menu, cache) ||
        !WriteDataFile(out / "Data" / "data1.oil", game, cache)) {
        return 1;
    }
    std::vector<SheetEntry> entries;
    for (const ArtItem& item : menu) {
        entries.push_back({"data.oil", &item, &cache.Get(item)});
    }
    for (const ArtItem& item : game) {
        entries.push_back({"data1.oil", &item, &cache.Get(item)});
    }
    if (!WriteContactSheet(entries, sheet.string())) {
        std::fprintf(stderr, "assetgen-art: cannot write %s\n", sheet.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Run(argc, argv);
    // Every picture and surface is gone once Run returns; only the fonts and library caches remain.
    ShutDownFonts();
    return status;
}

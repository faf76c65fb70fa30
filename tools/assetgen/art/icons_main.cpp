// assetgen-icons: paints the application icon for the desktop's icon theme.
//
//   assetgen-icons THEME_DIR REVIEW_SHEET_PNG SIZE...
//
// Writes THEME_DIR/<SIZE>x<SIZE>/apps/zarnix.png for every SIZE (the hicolor theme's layout, so the
// install copies the folders as they are) and a review sheet of them all, which is not shipped.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Fonts.hpp"
#include "Icon.hpp"
#include "IconSheet.hpp"
#include "engine/Picture/PngCodec.hpp"

namespace {

namespace fs = std::filesystem;

// A theme size: a whole number of pixels the hicolor theme has a folder for.
bool ParseSize(const char* text, int& size) {
    const char* end = text + std::char_traits<char>::length(text);
    const auto [stop, failed] = std::from_chars(text, end, size);
    return failed == std::errc() && stop == end && size >= 16 && size <= 512;
}

bool WritePng(const fs::path& path, const ArtImage& icon) {
    const std::vector<uint8_t> bytes = EncodePng(TPixelImage{icon.Width, icon.Height, icon.Argb});
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && static_cast<bool>(out);
}

int Run(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: assetgen-icons THEME_DIR REVIEW_SHEET_PNG SIZE...\n");
        return 2;
    }
    const fs::path theme = argv[1];
    const fs::path sheet = argv[2];
    // Every size is checked before anything is written, so a bad list leaves no partial theme behind.
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::fprintf(stderr, "assetgen-icons: %s is not an icon size\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    std::vector<ArtImage> icons;
    for (int size : sizes) {
        icons.push_back(PaintIcon(size));
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path file = theme / folder / "apps" / "zarnix.png";
        if (!WritePng(file, icons.back())) {
            std::fprintf(stderr, "assetgen-icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    std::error_code error;
    fs::create_directories(fs::absolute(sheet).parent_path(), error);
    if (!WriteIconSheet(icons, sheet.string())) {
        std::fprintf(stderr, "assetgen-icons: cannot write %s\n", sheet.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Run(argc, argv);
    // Every surface is gone once Run returns; only the fonts and library caches remain.
    ShutDownFonts();
    return status;
}

/*
 * Checks the icons the generator wrote into ICON_THEME_DIR and runs the generator binary itself.
 * For each size in ICON_SIZES, the PNG is decoded and checked for exact dimensions, transparent
 * corners, an opaque cross through the middle, and a bright middle against a dark right-hand
 * strip. Two more tests launch the generator through the shell into fresh temporary folders. One
 * compares the bytes of two runs. The other feeds bad size arguments and expects exit status 2
 * with no icon written. IconFile's theme/NxN/apps/zarnix.png layout is what every test reads, so
 * it must match where the generator writes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Picture/PngCodec.hpp"

namespace {

namespace fs = std::filesystem;

// A missing or unreadable file yields an empty vector rather than an error, which is why the
// determinism test checks for emptiness before comparing.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// For example, size 48 gives theme/48x48/apps/zarnix.png.
fs::path IconFile(const fs::path& theme, int size) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return theme / folder / "apps" / "zarnix.png";
}

// Pixels are packed ARGB with alpha in the top byte, so 0x80FFFFFF gives 128.
uint32_t Alpha(uint32_t argb) {
    return argb >> 24;
}

// Mean of (r + g + b) / 3 over the texels of [x0, x1) x [y0, y1), given as fractions of the size.
double MeanBrightness(const TPixelImage& image, double x0, double x1, double y0, double y1) {
    double sum = 0;
    int count = 0;
    // Bounds are truncated to whole texels: at size 48, x0 0.46 and x1 0.54 become 22 and 25,
    // covering columns 22 to 24.
    for (int y = static_cast<int>(y0 * image.Height); y < static_cast<int>(y1 * image.Height); ++y) {
        for (int x = static_cast<int>(x0 * image.Width); x < static_cast<int>(x1 * image.Width); ++x) {
            const uint32_t p = image.Pixels[static_cast<size_t>(y) * image.Width + x];
            sum += (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3.0;
            ++count;
        }
    }
    // An empty region, which truncation can produce at small sizes, gives 0 instead of dividing by
    // zero.
    return count ? sum / count : 0;
}

class DesktopIcon : public ::testing::TestWithParam<int> {
protected:
    // A failed decode is a non-fatal failure that returns a default image, and both callers assert
    // the width before touching any pixel.
    TPixelImage Load() {
        const fs::path file = IconFile(ICON_THEME_DIR, GetParam());
        std::string error;
        const std::optional<TPixelImage> image = DecodePng(ReadBytes(file), &error);
        EXPECT_TRUE(image) << file << ": " << error;
        return image.value_or(TPixelImage{});
    }
};

TEST_P(DesktopIcon, IsItsFoldersSizeOnARoundedTileWithoutHoles) {
    const int size = GetParam();
    const TPixelImage icon = Load();
    ASSERT_EQ(icon.Width, size);
    ASSERT_EQ(icon.Height, size);
    const auto at = [&](int x, int y) { return icon.Pixels[static_cast<size_t>(y) * size + x]; };
    // A square tile would have opaque corners, so the four corner texels must be fully
    // transparent.
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
        EXPECT_EQ(Alpha(at(x, y)), 0u) << "corner " << x << "," << y;
    }
    // Across the middle the tile is solid from its rim to the other: no texel lets the desktop through.
    const int rim = size / 16;
    // Only the outer size / 16 texels may fade into the rounded edge: at 48, rim is 3 and texels 3
    // to 44 of the middle row and column must have alpha 255.
    for (int i = rim; i < size - rim; ++i) {
        EXPECT_EQ(Alpha(at(i, size / 2)), 255u) << "row texel " << i;
        EXPECT_EQ(Alpha(at(size / 2, i)), 255u) << "column texel " << i;
    }
}

TEST_P(DesktopIcon, ShowsTheSilverFighterAgainstDarkSpace) {
    const TPixelImage icon = Load();
    ASSERT_EQ(icon.Width, GetParam());
    // The hull runs down the middle; the strip right of the wing tips is open space.
    const double hull = MeanBrightness(icon, 0.46, 0.54, 0.35, 0.55);
    const double space = MeanBrightness(icon, 0.86, 0.92, 0.25, 0.55);
    // Brightness is on a 0 to 255 scale, so the hull must be clearly light and the strip clearly
    // dark.
    EXPECT_GT(hull, 140) << "the fighter's hull is missing from the middle";
    EXPECT_LT(space, 90) << "the backdrop beside the fighter is not dark space";
}

// The name generator turns each size into a test name such as Size48.
INSTANTIATE_TEST_SUITE_P(EverySize, DesktopIcon, ::testing::Values(ICON_SIZES),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Size" + std::to_string(param.param);
                         });

// The process id and name keep parallel test processes apart, and leftovers from an earlier run
// are removed. The folder is not created here; the generator must create it.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("zarnix-icons-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    return folder;
}

int RunGenerator(const fs::path& theme, const std::string& sizes) {
    // Both paths are single-quoted for the shell, the size list is left unquoted so several sizes
    // split into separate arguments, and stderr is discarded.
    const std::string command = std::string(ASSETGEN_ICONS) + " '" + theme.string() + "' '" +
                                (theme / "sheet.png").string() + "' " + sizes + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // A child ended by a signal gives -1, which never equals an expected exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AssetgenIcons, PaintsTheSameBytesOnEveryRun) {
    const fs::path first = FreshFolder("first"), second = FreshFolder("second");
    // Two empty folders and the same size must give identical PNG bytes, so nothing that varies
    // between runs may reach the file.
    ASSERT_EQ(RunGenerator(first, "48"), 0);
    ASSERT_EQ(RunGenerator(second, "48"), 0);
    const std::vector<uint8_t> bytes = ReadBytes(IconFile(first, 48));
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, ReadBytes(IconFile(second, 48)));
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST(AssetgenIcons, RefusesWhatIsNotAThemeSizeAndWritesNoIcon) {
    // Each bad value follows a valid 32, so the generator must validate every size before writing
    // anything. The quoted '' passes an empty argument through the shell.
    for (const char* bad : {"abc", "0", "-32", "32px", "8", "100000", "''"}) {
        const fs::path theme = FreshFolder("bad");
        EXPECT_EQ(RunGenerator(theme, std::string("32 ") + bad), 2) << bad;
        EXPECT_FALSE(fs::exists(IconFile(theme, 32))) << bad << ": wrote an icon before refusing";
        fs::remove_all(theme);
    }
}

}  // namespace

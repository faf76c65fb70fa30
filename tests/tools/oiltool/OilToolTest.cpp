/*
 * Checks the oil tool's list, extract and pack commands on a three-item file written in SetUp, and
 * on the game's own data files when they exist. Extract writes each item's picture as a file named
 * by index and item name. Pack builds an oil file back from that folder, converting a picture
 * found in the other format. Errors are returned as text through the error argument.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "OilToolCommands.hpp"
#include "engine/Picture/TPicture.hpp"
#include "engine/VeltoImageList/OilFile.hpp"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Puts alpha in the top byte, i*37 mod 256 in the third byte and i*11 mod 256 in the low byte, so
// neighbouring pixels differ. For example, pixel 1 with alpha 0x80 is 0x8025000B.
std::vector<uint32_t> Gradient(int w, int h, uint32_t alpha) {
    std::vector<uint32_t> pixels;
    for (int i = 0; i < w * h; ++i) {
        pixels.push_back(alpha << 24 | static_cast<uint32_t>(i * 37 % 256) << 16 |
                         static_cast<uint32_t>(i * 11 % 256));
    }
    return pixels;
}

// A small data file with each kind of item: a tiled PNG, a colour-keyed BMP, an item without a picture.
class OilToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps separate test processes from sharing one folder.
        dir_ = fs::temp_directory_path() / ("zarnix-oiltool-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        TOilItemData font;
        font.Name = "font";
        font.PictureClass = "TPNGObject";
        // The 8x4 picture has half alpha and is cut into 4x2 tiles. The listing prints 4 for it.
        font.PictureBytes = TPicture::FromPixels("TPNGObject", 8, 4, Gradient(8, 4, 0x80)).FileBytes();
        font.TileWidth = 4;
        font.TileHeight = 2;
        TOilItemData ship;
        ship.Name = "b_viewwhiscr";
        ship.PictureClass = "TBitmap";
        ship.PictureBytes = TPicture::FromPixels("TBitmap", 5, 3, Gradient(5, 3, 0xFF)).FileBytes();
        ship.TileWidth = 5;
        ship.TileHeight = 3;
        ship.TransparentColor = 0xFF00FF;
        ship.Transparent = true;
        ship.Filepath = "C:\\art\\ship.bmp";
        // An item with no picture lists with "-" for its class and size.
        TOilItemData blank;
        blank.Name = "blank";
        items_ = {font, ship, blank};
        WriteBytes(dir_ / "in.oil", WriteOilFile(items_));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Uses EXPECT rather than ASSERT, so a failed read still returns whatever Items holds and the
    // test continues.
    std::vector<TOilItemData> ReadBack(const fs::path& file) {
        const TOilReadResult r = ReadOilFile(ReadBytes(file));
        EXPECT_TRUE(r.Ok) << r.Error;
        return r.Items;
    }

    fs::path dir_;
    std::vector<TOilItemData> items_;
};

// Decoded pixels are compared rather than bytes, because a BMP picture may come back with
// different bytes.
std::vector<uint32_t> PixelsOf(const TOilItemData& item) {
    TPicture picture;
    EXPECT_TRUE(picture.LoadFromData(item.PictureClass, item.PictureBytes));
    return picture.Pixels();
}

}  // namespace

TEST_F(OilToolTest, ListsEveryItem) {
    std::ostringstream out;
    std::string error;
    ASSERT_TRUE(ListOilFile(dir_ / "in.oil", out, error)) << error;
    std::istringstream lines(out.str());
    std::string header, font, ship, blank;
    std::getline(lines, header);
    std::getline(lines, font);
    std::getline(lines, ship);
    std::getline(lines, blank);
    EXPECT_EQ(font, "0     font                 TPNGObject  8x4         4x2            4  off 0x00000000");
    EXPECT_EQ(ship, "1     b_viewwhiscr         TBitmap     5x3         5x3            1  on 0x00FF00FF");
    EXPECT_EQ(blank, "2     blank                -           -           1x1            -  off 0x00000000");
}

// pack of extract gives the same items back: PNG pictures byte for byte, BMP pictures with the same
// class and pixels, every other property unchanged.
TEST_F(OilToolTest, PackOfExtractGivesTheFileBack) {
    std::string error;
    ASSERT_TRUE(ExtractOilFile(dir_ / "in.oil", dir_ / "x", error)) << error;
    EXPECT_TRUE(fs::exists(dir_ / "x" / "000_font.png"));
    EXPECT_TRUE(fs::exists(dir_ / "x" / "001_b_viewwhiscr.png"));
    ASSERT_TRUE(PackOilFile(dir_ / "x", dir_ / "out.oil", error)) << error;
    const auto back = ReadBack(dir_ / "out.oil");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], items_[0]);
    EXPECT_EQ(back[2], items_[2]);
    TOilItemData ship = back[1];
    EXPECT_EQ(ship.PictureClass, "TBitmap");
    EXPECT_EQ(PixelsOf(ship), PixelsOf(items_[1]));
    // The original bytes are copied in before the whole item is compared. This shows that every
    // other field survived extract and pack.
    ship.PictureBytes = items_[1].PictureBytes;
    EXPECT_EQ(ship, items_[1]);
}

// A modder may drop in a BMP for a PNG item: it is converted, pixels intact.
TEST_F(OilToolTest, PackConvertsAPictureGivenInTheOtherFormat) {
    std::string error;
    ASSERT_TRUE(ExtractOilFile(dir_ / "in.oil", dir_ / "x", error)) << error;
    const auto bmp = TPicture::FromPixels("TBitmap", 8, 4, Gradient(8, 4, 0xFF)).FileBytes();
    // BMP bytes are written under the .png name. Pack still stores a PNG for the item, and byte 1
    // being 'P' is part of the PNG signature.
    WriteBytes(dir_ / "x" / "000_font.png", bmp);
    ASSERT_TRUE(PackOilFile(dir_ / "x", dir_ / "out.oil", error)) << error;
    const auto back = ReadBack(dir_ / "out.oil");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].PictureClass, "TPNGObject");
    EXPECT_EQ(back[0].PictureBytes[1], 'P');
    EXPECT_EQ(PixelsOf(back[0]), Gradient(8, 4, 0xFF));
}

TEST_F(OilToolTest, ReportsWhatItCannotDo) {
    std::string error;
    std::ostringstream out;
    EXPECT_FALSE(ListOilFile(dir_ / "missing.oil", out, error));
    EXPECT_EQ(error, "cannot read " + (dir_ / "missing.oil").string());

    // A file that cannot be parsed must give an error that starts with its path and ": ".
    WriteBytes(dir_ / "junk.oil", {'n', 'o', 't'});
    EXPECT_FALSE(ExtractOilFile(dir_ / "junk.oil", dir_ / "y", error));
    EXPECT_EQ(error.rfind((dir_ / "junk.oil").string() + ": ", 0), 0u) << error;

    ASSERT_TRUE(ExtractOilFile(dir_ / "in.oil", dir_ / "x", error)) << error;
    // A missing picture must make pack fail, naming both the item and the file.
    fs::remove(dir_ / "x" / "000_font.png");
    EXPECT_FALSE(PackOilFile(dir_ / "x", dir_ / "out.oil", error));
    EXPECT_EQ(error, "item \"font\": cannot read picture \"000_font.png\"");

    WriteBytes(dir_ / "x" / "000_font.png", {'n', 'o', 't'});
    EXPECT_FALSE(PackOilFile(dir_ / "x", dir_ / "out.oil", error));
    EXPECT_EQ(error, "item \"font\": 000_font.png: not a PNG or BMP picture");
}

// The game's generated data files go through extract and pack unchanged, byte for byte.
TEST_F(OilToolTest, RoundTripsTheGameDataFiles) {
    int found = 0;
    for (const char* name : {"data.oil", "data1.oil"}) {
        // ZARNIX_RUNTIME_DIR comes from the build. A file that is absent is passed over.
        const fs::path file = fs::path(ZARNIX_RUNTIME_DIR) / "Data" / name;
        if (!fs::exists(file)) {
            continue;
        }
        SCOPED_TRACE(name);
        ++found;
        std::string error;
        ASSERT_TRUE(ExtractOilFile(file, dir_ / name, error)) << error;
        ASSERT_TRUE(PackOilFile(dir_ / name, dir_ / "packed.oil", error)) << error;
        EXPECT_EQ(ReadBytes(dir_ / "packed.oil"), ReadBytes(file));
    }
    // The test is skipped only when neither data file was found.
    if (found == 0) {
        GTEST_SKIP() << "no generated data files in " << ZARNIX_RUNTIME_DIR;
    }
}

/*
 * Tests the generated art files. A fixture reads data.oil (M) and data1.oil (G) from the build's
 * data folder once per suite and decodes them into maps keyed by file and item name, shared by all
 * GeneratedArt tests. The tests check item counts and unique names, that every catalogue entry in
 * Needs sits in its files with its tile size and enough tiles, and the glyph sheet. They also
 * check alpha rules for transparent and collidable texels, clear windows and opaque layers at
 * fixed coordinates, and that shared items match. A separate test runs the generator twice into
 * temporary folders and compares the output bytes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Picture/PngCodec.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoImageList/TImageListCollection.hpp"

namespace {

namespace fs = std::filesystem;

// These are bit flags: MG is M | G, so need.file & file tells whether an entry places the picture
// in that file. M is data.oil and G is data1.oil.
enum In { M = 1, G = 2, MG = 3 };

// What the game needs of each picture: the file(s) it is in, its tile size and the fewest tiles it
// may have (the highest frame the game shows + 1). Written from the asset catalogue, independently
// of the generator's own table.
struct Need {
    const char* name;
    In file;
    int tileWidth, tileHeight, minTiles;
};

// A name may have one entry per file with different sizes, as "more" has; FilesOf merges such
// entries.
const Need Needs[] = {
    {"logo", M, 360, 260, 1},
    {"loading", MG, 800, 600, 1},
    {"mainback", M, 800, 600, 1},
    {"name", M, 480, 120, 1},
    {"before", M, 800, 400, 1},
    // The menu's layer turns; the game's scrolls in tiles 599 rows apart and is a row taller, so
    // that neighbouring tiles overlap.
    {"more", M, 1218, 599, 1},
    {"more", G, 1218, 600, 1},
    {"more1", M, 1218, 599, 1},
    {"planets2", MG, 128, 128, 8},
    {"light1", MG, 20, 20, 1},
    {"light2", MG, 20, 20, 1},
    {"light3", MG, 200, 40, 1},
    {"light4", MG, 20, 20, 1},
    {"light5", MG, 40, 100, 1},
    {"cursor", MG, 32, 32, 5},
    {"scr_help", M, 700, 480, 1},
    {"scr_help2", M, 700, 480, 1},
    {"scr_help3", M, 700, 480, 1},
    {"scr_help4", M, 700, 480, 1},
    {"scr_hiscr", M, 650, 400, 1},
    {"scr_opt", M, 660, 420, 1},
    {"scr_clearhiscr", M, 530, 360, 1},
    {"scr_ExitTheGame", M, 530, 360, 1},
    {"b_stgame", M, 200, 48, 2},
    {"b_opt", M, 200, 48, 2},
    {"b_hiscr", M, 200, 48, 2},
    {"b_help", M, 200, 48, 2},
    {"b_visit", M, 200, 48, 2},
    {"b_exit", M, 200, 48, 2},
    {"b_back", M, 150, 48, 2},
    {"b_next", M, 150, 48, 2},
    {"b_prev", M, 150, 48, 2},
    {"b_clrhiscr", M, 200, 36, 2},
    {"b_viewwhiscr", M, 200, 36, 2},
    {"b_back1", M, 150, 48, 2},
    {"b_apply", M, 200, 48, 2},
    {"b_cancel", M, 200, 48, 2},
    {"b_scrmode", M, 200, 40, 2},
    {"b_on", M, 100, 40, 2},
    {"b_yes", MG, 64, 32, 2},
    {"b_no", MG, 64, 32, 2},
    {"Edit", M, 234, 32, 1},
    {"priz1", MG, 44, 44, 9},
    {"priz2", MG, 44, 44, 9},
    {"priz3", MG, 44, 44, 9},
    {"priz4", M, 44, 44, 9},
    {"priz5", M, 44, 44, 9},
    {"priz6", M, 44, 44, 9},
    {"priz7", M, 44, 44, 6},
    {"player", G, 120, 100, 5},
    {"playerguns", G, 124, 100, 3},
    {"shield", G, 128, 130, 5},
    {"shleif", G, 32, 64, 16},
    {"shleifnitro", G, 32, 128, 16},
    {"playerpula", G, 10, 20, 1},
    {"playerpula2", G, 4, 24, 1},
    {"playerpula3", G, 26, 26, 2},
    {"shootfire", G, 23, 24, 4},
    {"blood", G, 103, 12, 1},
    {"bloodback", G, 105, 14, 1},
    {"hyper", G, 256, 256, 1},
    {"more2", G, 1418, 599, 1},
    {"planets1", G, 256, 256, 4},
    {"enemyship1", G, 72, 72, 5},
    {"enemyship2", G, 80, 80, 5},
    {"enemyship3", G, 76, 76, 5},
    {"enemyship4", G, 64, 64, 5},
    {"enemyshot1", G, 10, 10, 1},
    {"enemyshot2", G, 12, 12, 1},
    {"enemyshot3", G, 16, 16, 2},
    {"scanarea", G, 160, 240, 1},
    {"station1", G, 180, 150, 4},
    {"station2", G, 180, 150, 4},
    {"station3", G, 180, 150, 4},
    {"megastation1", G, 340, 270, 5},
    {"megastation2", G, 340, 270, 5},
    {"megastation3", G, 340, 270, 5},
    {"fortpushki", G, 22, 22, 4},
    {"islandround", G, 140, 170, 1},
    {"ostrovbok", G, 140, 170, 3},
    {"meteorit", G, 64, 64, 10},
    {"firemeteorit", G, 64, 64, 10},
    {"icemeteorit", G, 64, 64, 10},
    {"fireshleif", G, 64, 152, 16},
    {"iceshleif", G, 40, 112, 16},
    {"fish", G, 24, 32, 6},
    {"kometa", G, 48, 96, 15},
    {"lastwall", G, 2048, 64, 1},
    {"exploid", G, 96, 96, 10},
    {"exploidsmall", G, 32, 32, 10},
    {"exploidsmall2", G, 48, 48, 10},
    {"exploidsmall3", G, 24, 24, 10},
    {"megaexplose1", G, 160, 160, 9},
    {"exp1", G, 96, 96, 10},
    {"exp2", G, 96, 96, 10},
    {"exp3", G, 96, 96, 10},
    {"prizshield", G, 44, 44, 9},
    {"heart", G, 44, 44, 9},
    {"prizlife", G, 44, 44, 9},
    {"money1", G, 44, 44, 7},
    {"money2", G, 44, 44, 7},
    {"money3", G, 44, 44, 7},
    {"scr_levcompl", G, 530, 240, 1},
    {"scr_gameover", G, 530, 240, 1},
    {"scr_youlose", G, 530, 360, 1},
    {"scr_send", G, 530, 360, 1},
    {"scr_exitgame", G, 530, 360, 1},
    {"editname", G, 234, 36, 1},
};

// Sprites the game tests pixel by pixel: each texel is either empty (exactly 0) or solid.
const std::set<std::string> Collidable{
    "player",       "playerpula",   "playerpula2",  "playerpula3", "enemyship1",  "enemyship2", "enemyship3",
    "enemyship4",   "enemyshot1",   "enemyshot2",   "enemyshot3",  "station1",    "station2",   "station3",
    "megastation1", "megastation2", "megastation3", "fortpushki",  "islandround", "ostrovbok",  "meteorit",
    "firemeteorit", "icemeteorit",  "priz1",        "priz2",       "priz3",       "prizshield", "heart",
    "prizlife",     "money1",       "money2",       "money3",      "cursor"};

// A missing file reads as an empty vector.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each call uses its own folder, cleared first so that files left by an earlier run cannot be
// compared. The generator must exit with 0, but the folder is returned either way.
fs::path RunGenerator(const std::string& folder) {
    const fs::path out =
        fs::temp_directory_path() / ("zarnix-art-" + std::to_string(::getpid()) + "-" + folder);
    fs::remove_all(out);
    // The program and both paths are quoted for the shell; the second argument puts sheet.png
    // inside the output folder.
    const std::string command = std::string("\"") + ASSETGEN_ART + "\" \"" + out.string() + "\" \"" +
                                (out / "sheet.png").string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
}

struct Picture {
    TOilItemData data;
    TPixelImage image;
};

// Reads the data files the build's generator step wrote and decodes every picture once.
class GeneratedArt : public ::testing::Test {
protected:
    // The maps sit on the heap behind static pointers, so they are built before the first test and
    // freed after the last. Every PNG is decoded here, so the tests only look pictures up.
    static void SetUpTestSuite() {
        s_files = new std::map<In, TOilReadResult>{
            {M, ReadOilFile(ReadBytes(DataDir() / "data.oil"))},
            {G, ReadOilFile(ReadBytes(DataDir() / "data1.oil"))},
        };
        s_pictures = new std::map<In, std::map<std::string, Picture>>;
        for (const auto& [file, result] : *s_files) {
            for (const TOilItemData& item : result.Items) {
                // emplace keeps the first item of a name and drops any later duplicate, so the
                // duplicate check reads File rather than these maps.
                auto image = DecodePng(item.PictureBytes);
                // A picture that does not decode is kept without pixels; the tests then fail on it.
                (*s_pictures)[file].emplace(item.Name, Picture{item, image.value_or(TPixelImage{})});
            }
        }
    }
    static void TearDownTestSuite() {
        delete s_files;
        delete s_pictures;
    }

    static fs::path DataDir() { return ART_DATA_DIR; }
    // at throws for a file that was not loaded, but SetUpTestSuite always loads both M and G.
    static const TOilReadResult& File(In file) { return s_files->at(file); }

    // The first item of that name in the file (names are unique in our files), or nothing.
    static const Picture* Find(In file, const std::string& name) {
        // The returned pointer stays valid until TearDownTestSuite. A picture that failed to
        // decode is still found but has Width 0, which the check below reports.
        const auto& pictures = (*s_pictures)[file];
        const auto it = pictures.find(name);
        if (it == pictures.end()) {
            return nullptr;
        }
        EXPECT_GT(it->second.image.Width, 0) << name << ": picture is not a PNG";
        return &it->second;
    }

    static std::map<In, TOilReadResult>* s_files;
    static std::map<In, std::map<std::string, Picture>>* s_pictures;
};

std::map<In, TOilReadResult>* GeneratedArt::s_files = nullptr;
std::map<In, std::map<std::string, Picture>>* GeneratedArt::s_pictures = nullptr;

// Pixels are stored row by row, and y is widened to size_t before the multiply. Callers must keep
// x and y inside the image. The tests below read alpha from the top byte.
uint32_t At(const TPixelImage& image, int x, int y) {
    return image.Pixels[static_cast<size_t>(y) * image.Width + x];
}

TEST_F(GeneratedArt, BothFilesParseWithTheExpectedItemCounts) {
    ASSERT_TRUE(File(M).Ok) << File(M).Error;
    ASSERT_TRUE(File(G).Ok) << File(G).Error;
    // The same counts are checked again through TImageListCollection further down.
    EXPECT_EQ(File(M).Items.size(), 49u);
    EXPECT_EQ(File(G).Items.size(), 74u);
    // The game finds pictures by name, first match wins: a second item of the same name is never seen.
    for (In file : {M, G}) {
        std::set<std::string> names;
        for (const TOilItemData& item : File(file).Items) {
            EXPECT_TRUE(names.insert(item.Name).second) << "duplicate " << item.Name;
        }
    }
}

// The files that hold a picture of that name, by all its entries in Needs.
int FilesOf(const std::string& name) {
    // For "more" the two entries give M and G, so the result is 3.
    int files = 0;
    for (const Need& need : Needs) {
        if (need.name == name) {
            files |= need.file;
        }
    }
    return files;
}

TEST_F(GeneratedArt, EveryCatalogueItemIsInItsFilesWithItsTileSizeAndEnoughTiles) {
    for (const Need& need : Needs) {
        for (In file : {M, G}) {
            const Picture* p = Find(file, need.name);
            // A picture found outside this entry's file is an error only if no other entry puts it
            // there, so the M entry of "more" does not flag its copy in G.
            if ((need.file & file) == 0) {
                if ((FilesOf(need.name) & file) == 0) {
                    EXPECT_FALSE(p) << need.name << " should not be in file " << file;
                }
                continue;
            }
            ASSERT_TRUE(p) << need.name << " missing from file " << file;
            EXPECT_EQ(p->data.PictureClass, "TPNGObject") << need.name;
            EXPECT_FALSE(p->data.Transparent) << need.name;
            EXPECT_EQ(p->data.TileWidth, need.tileWidth) << need.name;
            EXPECT_EQ(p->data.TileHeight, need.tileHeight) << need.name;
            // Counts whole tiles only, by integer division: a 396 by 44 picture with 44-pixel
            // tiles gives 9 × 1 = 9.
            const int tiles = (p->image.Width / need.tileWidth) * (p->image.Height / need.tileHeight);
            EXPECT_GE(tiles, need.minTiles) << need.name;
        }
    }
}

TEST_F(GeneratedArt, ItemZeroOfEachFileIsTheGlyphSheet) {
    for (In file : {M, G}) {
        ASSERT_FALSE(File(file).Items.empty());
        const TOilItemData& first = File(file).Items.front();
        auto image = DecodePng(first.PictureBytes);
        ASSERT_TRUE(image);
        // 95 tiles cover character codes 32 (space) through 126 ('~'), so tile n holds the
        // character with code n + 32.
        const int columns = image->Width / first.TileWidth, rows = image->Height / first.TileHeight;
        EXPECT_EQ(columns * rows, 95);
        // Tile 0 is the space (empty); tile 33 ('A') and tile 94 ('~') have white ink.
        auto ink = [&](int tile) {
            int count = 0;
            for (int y = 0; y < first.TileHeight; ++y) {
                for (int x = 0; x < first.TileWidth; ++x) {
                    const uint32_t p = At(*image, (tile % columns) * first.TileWidth + x,
                                          (tile / columns) * first.TileHeight + y);
                    // Alpha above 128 counts as ink, and every such texel must be pure white in
                    // its colour bytes.
                    if ((p >> 24) > 128) {
                        EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << "glyph ink must be white";
                        ++count;
                    }
                }
            }
            return count;
        };
        EXPECT_EQ(ink(0), 0);
        // 'A' has code 65 and maps to tile 33; '~' has code 126 and maps to tile 94.
        EXPECT_GT(ink('A' - 32), 10);
        EXPECT_GT(ink('~' - 32), 3);
    }
}

TEST_F(GeneratedArt, TransparentTexelsAreZeroAndCollidableTexelsAreSolid) {
    for (In file : {M, G}) {
        for (const TOilItemData& item : File(file).Items) {
            const Picture* picture = Find(file, item.Name);
            ASSERT_TRUE(picture) << item.Name;
            const TPixelImage* image = &picture->image;
            const bool solid = Collidable.count(item.Name) > 0;
            int faults = 0;
            for (uint32_t p : image->Pixels) {
                const uint32_t a = p >> 24;
                // A texel with zero alpha must be zero in every byte. In a collidable sprite every
                // non-zero texel must have alpha 255, so partial alpha there fails.
                if ((a == 0 && p != 0) || (solid && p != 0 && a != 255)) {
                    ++faults;
                }
            }
            EXPECT_EQ(faults, 0) << item.Name;
        }
    }
}

TEST_F(GeneratedArt, InvisibleCollisionShapesAndOpaqueLayersHaveNoHoles) {
    // "loading" is checked in the menu file; the other four, "more" included, are checked in the
    // game file, where every texel must have full alpha.
    for (const char* name : {"scanarea", "lastwall", "loading", "more", "blood"}) {
        const Picture* p = Find(name == std::string("loading") ? M : G, name);
        ASSERT_TRUE(p) << name;
        for (uint32_t texel : p->image.Pixels) {
            ASSERT_EQ(texel >> 24, 0xFFu) << name;
        }
    }
    // The island core: solid in the middle, empty in the corners.
    const Picture* core = Find(G, "islandround");
    ASSERT_TRUE(core);
    // In the 140 by 170 tile, (70, 85) is the centre, and the other two points lie two texels in
    // from opposite corners.
    EXPECT_NE(At(core->image, 70, 85), 0u);
    EXPECT_EQ(At(core->image, 2, 2), 0u);
    EXPECT_EQ(At(core->image, 137, 167), 0u);
}

TEST_F(GeneratedArt, TheShieldBubbleIsSolidThroughoutItsInterior) {
    const Picture* shield = Find(G, "shield");
    ASSERT_TRUE(shield);
    // The five 128-wide tiles sit side by side. Each tile is sampled down its centre column (x0 +
    // 64) from y 20 to 105, and must be empty next to its top-left corner.
    for (int tile = 0; tile < 5; ++tile) {
        const int x0 = tile * 128;
        for (int y = 20; y < 110; y += 5) {
            EXPECT_NE(At(shield->image, x0 + 64, y), 0u) << "tile " << tile << " y " << y;
        }
        EXPECT_EQ(At(shield->image, x0 + 1, 1), 0u);
    }
}

TEST_F(GeneratedArt, PicturesDrawnUnderOthersLeaveTheirWindowsClear) {
    // The menu frame is drawn over the title, the high-score page and the starfield.
    const Picture* frame = Find(M, "mainback");
    ASSERT_TRUE(frame);
    // Every texel from x 50 to 749 and y 20 to 571 must be zero, so whatever is drawn under the
    // frame shows through.
    for (int y = 20; y < 572; ++y) {
        for (int x = 50; x < 750; ++x) {
            ASSERT_EQ(At(frame->image, x, y), 0u) << x << "," << y;
        }
    }
    // The health frame lies over the bar.
    const Picture* back = Find(G, "bloodback");
    ASSERT_TRUE(back);
    // Inside a one-texel border of the 105 by 14 frame only alpha is checked, and it must be 0.
    for (int y = 1; y < 13; ++y) {
        for (int x = 1; x < 104; ++x) {
            ASSERT_EQ(At(back->image, x, y) >> 24, 0u) << x << "," << y;
        }
    }
    // The prize icons show through help page 3 at their slots.
    const Picture* help = Find(M, "scr_help3");
    ASSERT_TRUE(help);
    // Top-left corners of the 44-pixel prize slots; each slot is sampled at every fourth texel in
    // both directions.
    const int slots[][2] = {{75, 178}, {75, 243}, {75, 310}, {360, 170}, {360, 243}, {360, 310}, {190, 396}};
    for (const auto& s : slots) {
        for (int y = s[1]; y < s[1] + 44; y += 4) {
            for (int x = s[0]; x < s[0] + 44; x += 4) {
                EXPECT_EQ(At(help->image, x, y), 0u) << x << "," << y;
            }
        }
    }
}

// No line of the menu frame runs behind a menu button: where every button and edit box of the menus
// and their questions comes to rest, the frame is clear.
TEST_F(GeneratedArt, EveryMenuControlRestsInTheClearWindowOfTheFrame) {
    const Picture* frame = Find(M, "mainback");
    ASSERT_TRUE(frame);
    struct Rest {
        const char* control;
        int x, y, w, h;
    };
    // Each rectangle is where a control comes to rest, in frame coordinates; every texel under it
    // must be zero.
    const Rest rests[] = {
        {"main menu buttons", 500, 185, 200, 348},  {"help back", 585, 515, 150, 48},
        {"help next", 350, 515, 150, 48},           {"help previous", 80, 515, 150, 48},
        {"options apply", 94, 508, 200, 48},        {"options cancel", 345, 508, 200, 48},
        {"options screen mode", 440, 230, 200, 40}, {"options music", 530, 293, 100, 40},
        {"options sound", 530, 356, 100, 40},       {"options free text", 451, 417, 234, 32},
        {"clear scores", 138, 480, 200, 36},        {"world high scores", 90, 520, 200, 36},
        {"high scores back", 585, 515, 150, 48},    {"question yes", 458, 444, 64, 32},
        {"question no", 528, 445, 64, 32},
    };
    for (const Rest& rest : rests) {
        int covered = 0;
        for (int y = rest.y; y < rest.y + rest.h; ++y) {
            for (int x = rest.x; x < rest.x + rest.w; ++x) {
                covered += At(frame->image, x, y) != 0;
            }
        }
        EXPECT_EQ(covered, 0) << rest.control;
    }
}

TEST_F(GeneratedArt, SharedItemsAreIdenticalInBothFiles) {
    for (const Need& need : Needs) {
        // The menu's "more" turns behind the menus and fades at its borders; the game's scrolls.
        if (need.file != MG) {
            continue;
        }
        // Compares with TOilItemData's own ==, on the stored item data rather than on the decoded
        // pixels.
        const Picture *menu = Find(M, need.name), *game = Find(G, need.name);
        ASSERT_TRUE(menu && game) << need.name;
        EXPECT_EQ(menu->data, game->data) << need.name;
    }
}

TEST_F(GeneratedArt, TheTurningMenuLayersFadeOutAtTheirBorders) {
    for (const char* name : {"more", "more1"}) {
        const Picture* layer = Find(M, name);
        ASSERT_TRUE(layer) << name;
        const TPixelImage& image = layer->image;
        // These are corners and edge midpoints of the 1218 by 599 layer, and (609, 299) below is
        // its centre.
        for (auto [x, y] : {std::pair{0, 0}, {609, 0}, {609, 598}, {0, 299}, {1217, 299}, {1217, 598}}) {
            EXPECT_EQ(At(image, x, y), 0u) << name << " at " << x << "," << y;
        }
    }
    // The base layer is still solid in its middle.
    EXPECT_EQ(At(Find(M, "more")->image, 609, 299) >> 24, 0xFFu);
}

TEST_F(GeneratedArt, TheCursorTipIsTheTileCorner) {
    const Picture* cursor = Find(M, "cursor");
    ASSERT_TRUE(cursor);
    for (int tile = 0; tile < 5; ++tile) {
        // Tiles are 32 wide, so tile n starts at x = 32n, and its top-left texel must be drawn.
        EXPECT_NE(At(cursor->image, tile * 32, 0), 0u) << tile;
    }
}

TEST_F(GeneratedArt, TheImageListLoadsBothFilesAndFindsEveryName) {
    for (In file : {M, G}) {
        // Loads each file through the game's image-list path rather than the reader above, then
        // looks up every name the catalogue places in that file.
        TImageListCollection list(nullptr);
        list.LoadFromStream(ReadBytes(DataDir() / (file == M ? "data.oil" : "data1.oil")));
        EXPECT_EQ(list.Count(), file == M ? 49 : 74);
        for (const Need& need : Needs) {
            if ((need.file & file) == 0) {
                continue;
            }
            const TImageListItem* item = list.Find(need.name);
            ASSERT_NE(item, nullptr) << need.name;
            EXPECT_EQ(item->TileWidth(), need.tileWidth) << need.name;
            EXPECT_EQ(item->Picture().ClassName(), "TPNGObject") << need.name;
            EXPECT_TRUE(item->Picture().HasPixels()) << need.name;
        }
    }
}

TEST(AssetgenArt, TwoRunsWriteByteIdenticalFiles) {
    // Two runs write into separate folders. Identical, non-empty bytes show that the output
    // depends on nothing that differed between the runs, the output folder included.
    const fs::path first = RunGenerator("a"), second = RunGenerator("b");
    for (const char* name : {"data.oil", "data1.oil"}) {
        const std::vector<uint8_t> a = ReadBytes(first / "Data" / name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == ReadBytes(second / "Data" / name)) << name;
    }
    fs::remove_all(first);
    fs::remove_all(second);
}

}  // namespace

/*
 * Checks the text manifest for oil items. FormatManifest and ParseManifest must round-trip item
 * data and picture file names. Hand-written text with comments, CRLF line ends and colour names
 * must parse. Each line the parser cannot use must fail with its line number in the error.
 */
#include <gtest/gtest.h>

#include "OilManifest.hpp"

TEST(OilManifest, ReadsBackWhatItWrites) {
    ManifestItem font;
    font.Data.Name = "font";
    font.Data.PictureClass = "TPNGObject";
    font.Data.TileWidth = 27;
    font.Data.TileHeight = 30;
    font.File = "000_font.png";
    ManifestItem keyed;
    // A name holding '=' and spaces must come back unchanged.
    keyed.Data.Name = "odd name=with equals";
    keyed.Data.TransparentColor = 0xFF00000Fu;
    keyed.Data.Transparent = true;
    keyed.Data.Filepath = "C:\\art\\x.bmp";
    std::string error;
    const auto parsed = ParseManifest(FormatManifest({font, keyed}), error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].Data, font.Data);
    EXPECT_EQ((*parsed)[0].File, font.File);
    EXPECT_EQ((*parsed)[1].Data, keyed.Data);
}

// Modders write manifests by hand: colour names, CRLF line ends and comments are fine.
TEST(OilManifest, AcceptsColourNamesAndWindowsLineEnds) {
    std::string error;
    const auto parsed = ParseManifest(
        "# hand-made\r\n[item]\r\nName=ship\r\nTransparentColor=clFuchsia\r\nTransparent=true\r\n", error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ((*parsed)[0].Data.Name, "ship");
    EXPECT_EQ((*parsed)[0].Data.TransparentColor, 0xFF00FFu);
    EXPECT_TRUE((*parsed)[0].Data.Transparent);
}

TEST(OilManifest, RejectsLinesItCannotUse) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"Name=orphan\n", "line 1"},
        {"[item]\nTileWidth=0\n", "line 2"},
        {"[item]\nTileHeight=12px\n", "line 2"},
        {"[item]\nName=a\nTransparentColor=clNoSuchColour\n", "line 3"},
        {"[item]\nTransparent=yes\n", "line 2"},
        {"[item]\nColour=1\n", "line 2"},
        {"[item]\nno equals sign\n", "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseManifest(c.text, error));
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

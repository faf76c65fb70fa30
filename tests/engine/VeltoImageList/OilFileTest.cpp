/*
 * Tests the writer and reader of the wrapped component-stream files. Expected bytes are built by
 * hand with TOilStreamBuilder and compared with what WriteOilFile produces, or fed to ReadOilFile.
 * The builder can also write tag kinds, orders and faults that the writer never emits. The tests
 * cover round trips, header faults, every accepted string and integer tag, colour identifiers,
 * faults partway through the items, picture classes, and length fields that reach past the end of
 * the file.
 */
#include <gtest/gtest.h>

#include "engine/Picture/TPicture.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoImageList/OilStreamBuilder.hpp"
#include "support/TAllocationCap.hpp"

TEST(OilFile, WriterEmitsTheExactWrapperAndStream) {
    TOilItemData item;
    item.Name = "ab";
    item.PictureClass = "TBitmap";
    item.PictureBytes = {'B', 'M'};
    item.TileHeight = 200;  // needs a 16-bit tag
    item.TileWidth = -1;
    item.TransparentColor = 0x00FF00FF;  // needs a 32-bit tag
    item.Transparent = true;
    const auto file = WriteOilFile({item});

    // The expected stream starts with the signature, the carrier's class name and an empty object
    // name. Byte 14 opens the collection and 1 opens its first item.
    TOilStreamBuilder s;
    s.Bytes({'T', 'P', 'F', '0'}).Short("TImageListCollectionComponent").Short("");
    s.Short("List").Byte(14).Byte(1);
    s.Short("Name").Byte(6).Short("ab");
    // The binary length is 1 length byte, 7 bytes of "TBitmap", a 4-byte payload length and the 2
    // payload bytes, so 14.
    s.Short("Picture.Data").Byte(10).U32(1 + 7 + 4 + 2).Short("TBitmap").U32(2).Bytes({'B', 'M'});
    s.Short("TileHeight").Byte(3).U16(200);
    // A tile width of -1 fits the 8-bit tag as the byte 0xFF.
    s.Short("TileWidth").Byte(2).Byte(0xFF);
    s.Short("TransparentColor").Byte(4).U32(0x00FF00FF);
    s.Short("Transparent").Byte(9);
    // The first zero closes the item, and the other three close the collection, the carrier's
    // properties and its child list, as End does.
    s.Byte(0).Byte(0).Byte(0).Byte(0);
    EXPECT_EQ(file, WrapResource(s.Out));
}

TEST(OilFile, LongStringsUseTheLongTagAndPngHasNoLengthPrefix) {
    TOilItemData item;
    item.Name = std::string(256, 'n');
    item.PictureClass = "TPNGObject";
    item.PictureBytes = {0x89, 'P', 'N', 'G'};
    item.Filepath = "x.png";
    const auto file = WriteOilFile({item});
    // The 256-character name needs the long-string tag 12 with a 4-byte little-endian length of
    // 256 (0, 1, 0, 0).
    const std::vector<uint8_t> longName = {'N', 'a', 'm', 'e', 12, 0, 1, 0, 0, 'n'};
    EXPECT_NE(std::search(file.begin(), file.end(), longName.begin(), longName.end()), file.end());
    // The binary length 15 is 1 length byte plus the 10 bytes of "TPNGObject" plus 4 PNG bytes,
    // and 0x89 follows the class name directly with no length prefix of its own.
    const std::vector<uint8_t> png = {10,  15,  0,   0,   0,   10,  'T', 'P', 'N',
                                      'G', 'O', 'b', 'j', 'e', 'c', 't', 0x89};
    EXPECT_NE(std::search(file.begin(), file.end(), png.begin(), png.end()), file.end());
}

TEST(OilFile, WhatIsWrittenReadsBack) {
    std::vector<TOilItemData> items(3);
    items[0].Name = "font";
    items[0].PictureClass = "TPNGObject";
    items[0].PictureBytes = TPicture::FromPixels("TPNGObject", 2, 1, {0, 0xFFFFFFFF}).FileBytes();
    items[0].TileWidth = 1;
    items[0].TileHeight = 1;
    items[1].Name = "ship";
    items[1].PictureClass = "TBitmap";
    items[1].PictureBytes =
        TPicture::FromPixels("TBitmap", 4, 4, std::vector<uint32_t>(16, 0xFF000000)).FileBytes();
    // 70000 needs a 32-bit tag, -5 is negative, and the 300-character path needs the long string,
    // so the round trip covers the wider encodings.
    items[1].TileWidth = 70000;
    items[1].TileHeight = -5;
    items[1].TransparentColor = 0xFF00000F;
    items[1].Transparent = true;
    items[1].Filepath = std::string(300, 'p');
    const auto result = ReadOilFile(WriteOilFile(items));
    EXPECT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Items, items);
}

TEST(OilFile, HeaderFaultsFailBeforeAnyItem) {
    const auto good = WriteOilFile({TOilItemData{}});
    ASSERT_TRUE(ReadOilFile(good).Ok);
    auto badFirst = good;
    // The file must start with 0xFF.
    badFirst[0] = 0xFE;
    auto badType = good;
    // The resource type word, written as 10, is changed to 11.
    badType[1] = 11;
    auto badSignature = good;
    // The offset is 1 byte of 0xFF, 2 type bytes, 29 name bytes, 1 terminator, 2 flag bytes and 4
    // size bytes, which is 39, the first byte of "TPF0".
    badSignature[10 + 29] = 'X';  // "TPF0" behind the 29-character resource name
    // The resource name never reaches its zero terminator within the 200 bytes.
    auto noNameEnd = std::vector<uint8_t>{0xFF, 10, 0};
    noNameEnd.resize(200, 'A');
    for (const auto& file : {badFirst, badType, badSignature, noNameEnd, std::vector<uint8_t>{0xFF}}) {
        const auto result = ReadOilFile(file);
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Items.empty());
    }
}

TEST(OilFile, ReaderAcceptsEveryStringAndIntegerTagAndAnyOrder) {
    TOilStreamBuilder s = TOilStreamBuilder::Begin();
    // A prefix byte with the child-position flag, then the carrier's own Name and Tag.
    s.Out.insert(s.Out.begin() + 4, {0xF2, 2, 7});
    // Tag 19 carries a 64-bit value, written as two 32-bit halves: 5, then 0.
    s.Short("Name").Byte(7).Short("Carrier").Short("Tag").Byte(19).U32(5).U32(0);
    s.Short("List").Byte(14);
    // Item 1: an index, properties in reverse order, 8/16/32/64-bit integers, identifier colour.
    s.Byte(2).Byte(0).Byte(1);
    s.Short("Filepath").Byte(20).U32(3).Bytes({'a', '.', 'b'});
    s.Short("Transparent").Byte(9);
    s.Short("TransparentColor").Byte(7).Short("clFuchsia");
    s.Short("TileWidth").Byte(19).U32(3).U32(0);
    s.Short("TileHeight").Byte(4).U32(100000);
    // The wide string holds two 16-bit units, 'h' and 0xE9, which read back as the UTF-8
    // "h\xC3\xA9".
    s.Short("Name").Byte(18).U32(2).U16('h').U16(0xE9);
    s.Byte(0);
    // Item 2: 16-bit index, long string, identifier name, false.
    s.Byte(3).U16(1).Byte(1);
    s.Short("Name").Byte(12).U32(2).Bytes({'x', 'y'});
    s.Short("Filepath").Byte(7).Short("ident");
    // 0xFFFE under the 16-bit tag is read as signed, giving the -2 checked below.
    s.Short("TileWidth").Byte(3).U16(0xFFFE);
    s.Short("Transparent").Byte(8);
    s.Byte(0);
    // The stream is closed by hand and wrapped with WrapResource, because this builder did not
    // come from End's usual layout.
    s.Byte(0).Byte(0).Byte(0);
    const auto result = ReadOilFile(WrapResource(s.Out));
    ASSERT_TRUE(result.Ok) << result.Error;
    ASSERT_EQ(result.Items.size(), 2u);
    EXPECT_EQ(result.Items[0].Name, "h\xC3\xA9");
    EXPECT_EQ(result.Items[0].Filepath, "a.b");
    EXPECT_TRUE(result.Items[0].Transparent);
    EXPECT_EQ(result.Items[0].TransparentColor, 0xFF00FFu);
    EXPECT_EQ(result.Items[0].TileWidth, 3);
    EXPECT_EQ(result.Items[0].TileHeight, 100000);
    EXPECT_EQ(result.Items[1].Name, "xy");
    EXPECT_EQ(result.Items[1].Filepath, "ident");
    EXPECT_EQ(result.Items[1].TileWidth, -2);
    // The second item never sets a tile height, so the value checked is the one left when the
    // property is absent.
    EXPECT_EQ(result.Items[1].TileHeight, 1);
    EXPECT_FALSE(result.Items[1].Transparent);
}

TEST(OilFile, ColourIdentifiersCoverTheFixedSystemAndSpecialNames) {
    const std::vector<std::pair<std::string, uint32_t>> cases = {
        {"clBlack", 0},
        {"clMaroon", 0x80},
        {"clSkyBlue", 0xF0CAA6},
        {"clCream", 0xF0FBFF},
        {"clMedGray", 0xA4A0A0},
        {"clMoneyGreen", 0xC0DCC0},
        {"clScrollBar", 0xFF000000},
        {"clInfoBk", 0xFF000018},
        {"clHotLight", 0xFF00001A},
        {"clMenuBar", 0xFF00001E},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
    };
    for (const auto& [name, value] : cases) {
        TOilStreamBuilder s = TOilStreamBuilder::Begin();
        // The single zero closes the item, and End adds the three closing zeros after it.
        s.Short("List").Byte(14).Byte(1).Short("TransparentColor").Byte(7).Short(name).Byte(0);
        const auto result = ReadOilFile(s.End());
        ASSERT_TRUE(result.Ok) << name;
        EXPECT_EQ(result.Items[0].TransparentColor, value) << name;
    }
}

TEST(OilFile, FaultsKeepTheItemsCompletedBefore) {
    struct TCase {
        const char* Name;
        std::function<void(TOilStreamBuilder&)> BadItem;
    };
    // Each case opens a second item with a valid name and then one bad property. Case matters for
    // identifiers: "clblack" is unknown, while "clBlack" is accepted in the previous test.
    const std::vector<TCase> cases = {
        {"tile width 0", [](auto& s) { s.Short("TileWidth").Byte(2).Byte(0); }},
        {"tile height 0", [](auto& s) { s.Short("TileHeight").Byte(2).Byte(0); }},
        {"unknown property", [](auto& s) { s.Short("Color").Byte(2).Byte(0); }},
        {"unknown colour", [](auto& s) { s.Short("TransparentColor").Byte(7).Short("clblack"); }},
        {"real for integer",
         [](auto& s) { s.Short("TileWidth").Byte(5).Bytes(std::vector<uint8_t>(10, 0)); }},
        {"single for integer", [](auto& s) { s.Short("TileWidth").Byte(15).U32(0); }},
        {"integer for string", [](auto& s) { s.Short("Name").Byte(2).Byte(1); }},
        {"set for boolean", [](auto& s) { s.Short("Transparent").Byte(11).Byte(0); }},
        {"nil for picture", [](auto& s) { s.Short("Picture.Data").Byte(13); }},
        {"list for colour", [](auto& s) { s.Short("TransparentColor").Byte(1).Byte(0); }},
        {"currency", [](auto& s) { s.Short("TileHeight").Byte(16).U32(0).U32(0); }},
        {"date", [](auto& s) { s.Short("TileHeight").Byte(17).U32(0).U32(0); }},
        {"nested collection", [](auto& s) { s.Short("Name").Byte(14).Byte(0); }},
        {"bitmap longer than its payload",
         [](auto& s) { s.Short("Picture.Data").Byte(10).U32(12).Short("TBitmap").U32(9); }},
        {"truncated", [](auto& s) { s.Short("Name").Byte(6).Byte(40).Bytes({'a'}); }},
    };
    for (const TCase& c : cases) {
        TOilStreamBuilder s = TOilStreamBuilder::Begin();
        // The first item is closed by its zero, so it counts as completed.
        s.Short("List").Byte(14).Byte(1).Short("Name").Byte(6).Short("kept").Byte(0);
        // The second item is opened but never closed before its bad property.
        s.Byte(1).Short("Name").Byte(6).Short("lost");
        c.BadItem(s);
        const auto result = ReadOilFile(s.End());
        EXPECT_FALSE(result.Ok) << c.Name;
        ASSERT_EQ(result.Items.size(), 1u) << c.Name;
        EXPECT_EQ(result.Items[0].Name, "kept") << c.Name;
    }
}

TEST(OilFile, UnknownOrEmptyPictureClassGivesNoPicture) {
    for (const std::string cls : {"", "TJPEGImage"}) {
        TOilStreamBuilder s = TOilStreamBuilder::Begin();
        // The payload is a length byte, the class name (empty or "TJPEGImage") and one data byte.
        // The reader accepts it but keeps neither class nor bytes.
        std::vector<uint8_t> payload = {static_cast<uint8_t>(cls.size())};
        payload.insert(payload.end(), cls.begin(), cls.end());
        payload.push_back(0x42);
        // The binary length is the payload's own size, so the stream stays well formed.
        s.Short("List").Byte(14).Byte(1).Short("Picture.Data").Byte(10).U32(payload.size()).Bytes(payload);
        s.Byte(0);
        const auto result = ReadOilFile(s.End());
        ASSERT_TRUE(result.Ok) << cls;
        EXPECT_TRUE(result.Items[0].PictureClass.empty()) << cls;
        EXPECT_TRUE(result.Items[0].PictureBytes.empty()) << cls;
    }
}

// A length or count field larger than the bytes behind it is the reader's stream error, found before
// anything is allocated for it: on a machine without 8 GB to spare the old reader let std::bad_alloc
// escape (and elsewhere took half a minute to fill the memory).
TEST(OilFile, LengthFieldsBeyondTheFileAllocateNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TOilStreamBuilder&)> Value;
    };
    const std::vector<TCase> cases = {
        {"wide string", [](auto& s) { s.Short("Name").Byte(18).U32(0xFFFFFFFF); }},
        {"long string", [](auto& s) { s.Short("Name").Byte(12).U32(0xFFFFFFF0); }},
        {"utf-8 string", [](auto& s) { s.Short("Filepath").Byte(20).U32(0x7FFFFFFF); }},
        {"binary", [](auto& s) { s.Short("Picture.Data").Byte(10).U32(0xFFFFFFFF); }},
        {"bitmap in a binary",
         [](auto& s) { s.Short("Picture.Data").Byte(10).U32(12).Short("TBitmap").U32(0xFFFFFFFF); }},
    };
    for (const TCase& c : cases) {
        TOilStreamBuilder s = TOilStreamBuilder::Begin();
        s.Short("List").Byte(14).Byte(1);
        c.Value(s);
        // The stream is wrapped without the closing zeros, so the file ends right after the
        // oversized length field.
        const std::vector<uint8_t> file = WrapResource(s.Out);
        TAllocationCap cap(1 << 20);
        TOilReadResult result;
        EXPECT_NO_THROW(result = ReadOilFile(file)) << c.Name;
        EXPECT_FALSE(result.Ok) << c.Name;
        // Every case must fail with the same early-end error, not an allocation failure.
        EXPECT_EQ(result.Error, "stream ends early") << c.Name;
        // The largest request seen stays under 4096 bytes, so no buffer was sized from the bogus
        // length.
        EXPECT_LT(cap.LargestRequest(), 4096u) << c.Name;
    }
}

/*
 * Checks how an image-list item turns its picture into a texture and keeps it across releases,
 * device resets, reloads and external files. Each test builds a headless screen or a hand-made
 * form and adds pictures. It then calls InitTextures or LoadTexture and reads back texels through
 * Texel, the item's texture and tile sizes, or the message boxes the headless application
 * recorded. Files written beside the program are removed at the end of their test, and a changed
 * working directory is put back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/VeltoImageList/HeadlessScreen.hpp"
#include "engine/VeltoImageList/OilFile.hpp"

namespace {

// Finds texel (x,y) by byte offset: rows are Pitch bytes apart and texels 4 bytes wide, so any
// padding at a row's end is skipped; memcpy avoids reading a uint32_t through an unaligned
// pointer.
uint32_t Texel(const ITexture& texture, int x, int y) {
    uint32_t v;
    std::memcpy(&v, texture.Texels() + y * texture.Pitch() + x * 4, 4);
    return v;
}

// The temporary stream closes at the end of the statement, so the whole file is on disk before the
// next line uses it.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An item record for WriteOilFile: a 2 x 2 PNG of a single colour with one 2 x 2 tile.
TOilItemData OilPicture(const std::string& name, uint32_t color) {
    TOilItemData item;
    item.Name = name;
    item.PictureClass = "TPNGObject";
    item.PictureBytes = TPicture::FromPixels("TPNGObject", 2, 2, std::vector<uint32_t>(4, color)).FileBytes();
    item.TileWidth = 2;
    item.TileHeight = 2;
    return item;
}

// Resolved through /proc/self/exe, so this works only where that link exists, as on Linux.
std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

TEST(TImageListItemTexture, TexelsAreKeyedPaddedAndKeepTransparentColour) {
    THeadlessScreen s;
    // 3 x 1: the key colour (red as 0x00BBGGRR is 0x0000FF), transparent white, a translucent blue.
    TImageListItem& item = AddPicture(s.List, "keyed", 3, 1, {0xFFFF0000, 0x00FFFFFF, 0x800000FF});
    // The key applies only once SetTransparent(true) is set as well; plain holds the same red
    // pixel with no key and keeps it opaque.
    item.SetTransparentColor(0x0000FF);
    item.SetTransparent(true);
    TImageListItem& plain = AddPicture(s.List, "plain", 3, 1, {0xFFFF0000, 0x00000000, 0xFF00FF00});
    // Builds both textures; the checks below read them texel by texel.
    s.List.InitTextures();

    const ITexture* texture = item.Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Format(), TTextureFormat::A8R8G8B8);
    // The 3 x 1 picture gets a 4 x 2 texture, and every texel outside the picture reads 0.
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    // A keyed texel becomes 0 in every byte, alpha included.
    EXPECT_EQ(Texel(*texture, 0, 0), 0u);           // keyed
    EXPECT_EQ(Texel(*texture, 1, 0), 0x00FFFFFFu);  // transparent, not black: kept
    EXPECT_EQ(Texel(*texture, 2, 0), 0x800000FFu);
    EXPECT_EQ(Texel(*texture, 3, 0), 0u);  // padding
    EXPECT_EQ(Texel(*texture, 0, 1), 0u);
    EXPECT_EQ(Texel(*plain.Texture(), 0, 0), 0xFFFF0000u);  // no key without Transparent
    // Attached and the texture sizes reflect the 4 x 2 texture built above.
    EXPECT_TRUE(item.Attached());
    EXPECT_EQ(item.TextureWidth(), 4);
    EXPECT_EQ(item.TextureHeight(), 2);
}

TEST(TImageListItemTexture, SystemColourKeyAndTileGrid) {
    THeadlessScreen s;
    // System colour 5 (window) resolves to white on our fixed desktop scheme.
    TImageListItem& item = AddPicture(s.List, "grid", 100, 50, std::vector<uint32_t>(5000, 0xFFFFFFFF));
    item.SetTransparentColor(0xFF000005);
    item.SetTransparent(true);
    // A tile width of 30 on a 100-pixel picture gives 3 columns, 100 / 30 rounded down.
    ASSERT_TRUE(item.SetTileWidth(30));
    ASSERT_TRUE(item.SetTileHeight(-1));  // below 1: one tile as high as the picture
    s.List.InitTextures();
    // The picture is all white and white is the key, so every texel inside it is 0.
    EXPECT_EQ(Texel(*item.Texture(), 10, 10), 0u);
    EXPECT_EQ(item.TextureWidth(), 128);
    EXPECT_EQ(item.TextureHeight(), 64);
    EXPECT_EQ(item.TileHeight(), 50);
    EXPECT_EQ(item.TileColumns(), 3);
    EXPECT_EQ(item.TileRows(), 1);
}

TEST(TImageListItemTexture, TexturesSurviveAReleaseWithoutDrop) {
    THeadlessScreen s;
    TImageListItem& item = AddPicture(s.List, "a", 2, 2, std::vector<uint32_t>(4, 0xFF102030));
    // The screen's Initialize built nothing (the item came later); InitTextures does.
    s.List.InitTextures();
    const ITexture* built = item.Texture();
    ASSERT_NE(built, nullptr);
    // ReleaseTextures(false) detaches the item but keeps the very same texture object, which
    // InitTextures attaches again; only ReleaseTextures(true) drops it and leaves Texture() null.
    s.List.ReleaseTextures(false);
    EXPECT_FALSE(item.Attached());
    EXPECT_EQ(item.Texture(), built);
    s.List.InitTextures();
    EXPECT_EQ(item.Texture(), built);
    EXPECT_TRUE(item.Attached());
    s.List.ReleaseTextures(true);
    EXPECT_EQ(item.Texture(), nullptr);
}

// A picture that became a texture keeps only its file; a texture dropped with its device is built
// again from that file, texel for texel, and the picture lets its pixels go again.
TEST(TImageListItemTexture, TheTextureHoldsTheOnlyDecodedCopy) {
    THeadlessScreen s;
    const std::vector<uint32_t> pixels = {0xFF102030, 0x80405060, 0x01020304, 0xFFFFFFFF};
    TImageListItem& item = AddPicture(s.List, "a", 2, 2, pixels);
    // The picture holds decoded pixels until the texture is built from them.
    ASSERT_TRUE(item.Picture().PixelsHeld());
    s.List.InitTextures();
    ASSERT_NE(item.Texture(), nullptr);
    EXPECT_FALSE(item.Picture().PixelsHeld());
    EXPECT_FALSE(item.Picture().FileBytes().empty());
    s.List.ReleaseTextures(true);
    s.List.InitTextures();
    ASSERT_NE(item.Texture(), nullptr);
    EXPECT_FALSE(item.Picture().PixelsHeld());
    // Texel i sits at column i % 2, row i / 2; e.g. i = 3 reads (1,1). The values with alpha below
    // 0xFF show that alpha survives the rebuild from the file.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Texel(*item.Texture(), i % 2, i / 2), pixels[static_cast<size_t>(i)]) << i;
    // Whoever asks for the pixels still gets them.
    EXPECT_EQ(item.Picture().Pixels(), pixels);
}

TEST(TImageListItemTexture, ADeviceResetKeepsTexturesAndReattaches) {
    THeadlessScreen s;
    TImageListItem& item = AddPicture(s.List, "a", 2, 2, std::vector<uint32_t>(4, 0xFF102030));
    s.List.InitTextures();
    const ITexture* built = item.Texture();
    // ResetDevice returns true here and the item keeps the same texture object, still attached.
    ASSERT_TRUE(s.Screen->ResetDevice());
    EXPECT_EQ(item.Texture(), built);
    EXPECT_TRUE(item.Attached());
}

// Builds the form by hand. The list, made before the screen on the same form, finds that screen,
// and screen.Initialize builds the list's textures with no InitTextures call.
TEST(TImageListItemTexture, ScreenInitializeBuildsTheTexturesOfItsImageLists) {
    TSteppedClock clock;
    THeadlessApplication app{clock};
    THeadlessGraphics graphics;
    TComponent form{nullptr};
    THost host;
    host.App = &app;
    host.Graphics = &graphics;
    form.SetHost(host);
    TVeltoImageList list(&form);
    AddPicture(list, "a", 2, 2, std::vector<uint32_t>(4, 0xFF102030));
    TVeltoScreen screen(&form);
    EXPECT_EQ(list.VeltoScreen(), &screen);
    screen.Initialize();
    EXPECT_NE(list.ImageList().Items(0).Texture(), nullptr);
}

TEST(TImageListItemTexture, PicturesWithoutPixelsFailWithTheTextureMessage) {
    THeadlessScreen s;
    TImageListItem& item = s.List.ImageList().Add();
    item.SetName("icon");
    TPicture icon;
    // The four bytes are accepted as an icon, yet an icon gives the item no pixels to build from.
    ASSERT_TRUE(icon.LoadFromData("TIcon", {0, 0, 1, 0}));
    item.ReadPicture(icon);
    // InitTextures then shows a single error box naming the item and terminates the application.
    s.List.InitTextures();
    EXPECT_EQ(item.Texture(), nullptr);
    ASSERT_EQ(s.App.MessageBoxes().size(), 1u);
    EXPECT_EQ(s.App.MessageBoxes()[0].Text, "Error creating texture icon");
    EXPECT_EQ(s.App.MessageBoxes()[0].Caption, "Error");
    EXPECT_EQ(s.App.MessageBoxes()[0].Icon, TMsgIcon::Error);
    EXPECT_TRUE(s.App.Terminated());
}

TEST(TImageListItemTexture, EmptyPictureBuildsNothingSilently) {
    THeadlessScreen s;
    TImageListItem& item = s.List.ImageList().Add();
    // An item with no picture at all gets no texture and raises no message.
    s.List.InitTextures();
    EXPECT_EQ(item.Texture(), nullptr);
    EXPECT_TRUE(s.App.MessageBoxes().empty());
}

// Spaces around the name are trimmed and the name resolves against the program folder. The file's
// 3 x 2 green picture replaces the embedded 1 x 1 red one, and the item's picture stays empty
// afterwards.
TEST(TImageListItemTexture, RelativeFilepathComesFromTheProgramFolderEveryTime) {
    const auto previous = std::filesystem::current_path();
    const auto folder = ProgramFolder();
    const std::string name = "imagelist-filepath-test.png";
    WriteFile(folder / name,
              TPicture::FromPixels("TPNGObject", 3, 2, std::vector<uint32_t>(6, 0xFF00FF00)).FileBytes());
    // Moving the working directory away from the program folder shows that the lookup does not
    // depend on it.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    {
        THeadlessScreen s;
        TImageListItem& item = AddPicture(s.List, "external", 1, 1, {0xFFFF0000});
        item.SetFilepath("  " + name + " ");
        s.List.InitTextures();
        // The working directory is the program's business, not the picture's.
        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::temp_directory_path());
        ASSERT_NE(item.Texture(), nullptr);
        EXPECT_EQ(item.ImageWidth(), 3);
        // (2,1) is the last texel of the 3 x 2 file picture, so the whole file was loaded.
        EXPECT_EQ(Texel(*item.Texture(), 2, 1), 0xFF00FF00u);
        EXPECT_TRUE(item.Picture().Empty());
        // After a reset the file is read again (the picture is empty in between).
        s.List.ReleaseTextures(false);
        s.List.InitTextures();
        EXPECT_TRUE(item.Attached());
        EXPECT_EQ(item.ImageHeight(), 2);

        // A missing file: the embedded picture is used and kept.
        TImageListItem& missing = AddPicture(s.List, "missing", 1, 1, {0xFFFF0000});
        missing.SetFilepath("no-such-picture.png");
        missing.LoadTexture();
        ASSERT_NE(missing.Texture(), nullptr);
        EXPECT_FALSE(missing.Picture().Empty());
    }
    std::filesystem::remove(folder / name);
    std::filesystem::current_path(previous);
}

// An extension with no known loader makes InitTextures throw, with the extension quoted as
// written. The item before the bad one keeps its texture and the item after it gets none.
TEST(TImageListItemTexture, UnknownFilepathExtensionAbandonsTheRemainingItems) {
    const auto folder = ProgramFolder();
    const std::string name = "imagelist-filepath-test.Txt";
    WriteFile(folder / name, {'x'});
    const auto previous = std::filesystem::current_path();
    {
        THeadlessScreen s;
        TImageListItem& first = AddPicture(s.List, "first", 1, 1, {0xFFFF0000});
        TImageListItem& bad = AddPicture(s.List, "bad", 1, 1, {0xFFFF0000});
        bad.SetFilepath((folder / name).string());  // absolute
        TImageListItem& after = AddPicture(s.List, "after", 1, 1, {0xFFFF0000});
        try {
            s.List.InitTextures();
            // Reached only if InitTextures returns without throwing.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unknown picture file extension (.Txt)");
        }
        EXPECT_NE(first.Texture(), nullptr);
        EXPECT_EQ(bad.Texture(), nullptr);
        EXPECT_EQ(after.Texture(), nullptr);
    }
    std::filesystem::remove(folder / name);
    std::filesystem::current_path(previous);
}

// A screen's first frame must not wait for textures of pictures it does not draw: the texture is made
// when first used, and the picture's pixels go only then.
TEST(TImageListItemTexture, TextureIsMadeOnFirstUseAndThenTakesThePixels) {
    THeadlessScreen s;
    TImageListItem& item = AddPicture(s.List, "late", 3, 2, std::vector<uint32_t>(6, 0xFF204060));
    // InitTextures attaches and sizes the texture (4 x 2 for a 3 x 2 picture) but keeps the
    // pixels. The first Texture() call builds it and lets the pixels go, and later calls return
    // the same object.
    s.List.InitTextures();
    EXPECT_TRUE(item.Attached());
    EXPECT_EQ(item.TextureWidth(), 4);
    EXPECT_EQ(item.TextureHeight(), 2);
    EXPECT_TRUE(item.Picture().PixelsHeld());

    const ITexture* texture = item.Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Texel(*texture, 2, 1), 0xFF204060u);
    EXPECT_FALSE(item.Picture().PixelsHeld());
    EXPECT_EQ(item.Texture(), texture);

    // Items of a stream loaded after the textures were built get theirs as they arrive.
    s.List.ImageList().LoadFromStream(WriteOilFile({OilPicture("arrived", 0xFF336699)}));
    // Find gives null for an unknown name, so the ASSERT stops before dereferencing.
    TImageListItem* arrived = s.List.ImageList().Find("arrived");
    ASSERT_NE(arrived, nullptr);
    ASSERT_NE(arrived->Texture(), nullptr);
    EXPECT_EQ(Texel(*arrived->Texture(), 0, 0), 0xFF336699u);

    // A draw makes it as well.
    TImageListItem& drawn = AddPicture(s.List, "drawn", 2, 2, std::vector<uint32_t>(4, 0xFF00FF00));
    // drawn is attached here but not built; the DrawEx in the frame builds it, after which the
    // picture no longer holds its pixels.
    s.List.InitTextures();
    const auto frame = s.Frame([&] { drawn.DrawEx(10, 10, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, false, -1, 0); });
    // Masks the green byte of the 0xAARRGGBB pixel at the draw position.
    EXPECT_NE(THeadlessScreen::At(frame, 10, 10) & 0x0000FF00u, 0u);
    EXPECT_FALSE(drawn.Picture().PixelsHeld());
}

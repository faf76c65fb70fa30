#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/VeltoImageList/HeadlessScreen.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoImageList/OilStreamBuilder.hpp"

namespace {

const char* const kStreamError = "The stream could not be loaded, either it is corrupt or encrypted!";

TOilItemData Item(const std::string& name, int tileWidth = 1) {
    TOilItemData item;
    item.Name = name;
    item.PictureClass = "TBitmap";
    item.PictureBytes =
        TPicture::FromPixels("TBitmap", 4, 2, std::vector<uint32_t>(8, 0xFF336699)).FileBytes();
    item.TileWidth = tileWidth;
    item.TileHeight = 2;
    return item;
}

// A list on a form with a headless application, no screen.
struct TListFixture : ::testing::Test {
    TSteppedClock Clock;
    THeadlessApplication App{Clock};
    TComponent Form{nullptr};
    TVeltoImageList List{&Form};
    TImageListCollection& Items = List.ImageList();

    TListFixture() {
        THost host;
        host.App = &App;
        Form.SetHost(host);
    }
};

}  // namespace

TEST_F(TListFixture, LoadsItemsAndFindsTheFirstExactName) {
    Items.LoadFromStream(WriteOilFile({Item("ship", 2), Item("Ship"), Item("ship")}));
    EXPECT_TRUE(App.MessageBoxes().empty());
    ASSERT_EQ(Items.Count(), 3);
    EXPECT_EQ(Items.Find("ship"), &Items.Items(0));
    EXPECT_EQ(Items.Find("Ship"), &Items.Items(1));
    EXPECT_EQ(Items.Find("SHIP"), nullptr);
    const TImageListItem& ship = Items.Items(0);
    EXPECT_EQ(ship.TileWidth(), 2);
    EXPECT_EQ(ship.TileHeight(), 2);
    EXPECT_EQ(ship.Picture().ClassName(), "TBitmap");
    EXPECT_EQ(ship.Picture().Pixel(3, 1), 0xFF336699u);
    // Reading stores the picture as it is: sizes come with the texture.
    EXPECT_EQ(ship.ImageWidth(), 0);
}

TEST_F(TListFixture, StreamFaultsShowTheMessageAndKeepCompletedItems) {
    auto broken = WriteOilFile({Item("a"), Item("b")});
    broken[0] = 0xFE;
    Items.LoadFromStream(WriteOilFile({Item("old")}));
    Items.LoadFromStream(broken);
    EXPECT_EQ(Items.Count(), 0);  // emptied, then nothing read
    ASSERT_EQ(App.MessageBoxes().size(), 1u);
    EXPECT_EQ(App.MessageBoxes()[0].Text, kStreamError);
    EXPECT_EQ(App.MessageBoxes()[0].Caption, "Error!");
    EXPECT_EQ(App.MessageBoxes()[0].Buttons, TMsgButtons::OKCancel);

    // The second item's tile width of 0 stops the load after the first.
    TOilItemData zero = Item("zero");
    zero.TileWidth = 0;
    Items.LoadFromStream(WriteOilFile({Item("first"), zero, Item("never")}));
    ASSERT_EQ(Items.Count(), 1);
    EXPECT_EQ(Items.Items(0).Name(), "first");
    EXPECT_EQ(App.MessageBoxes().size(), 2u);

    // A bitmap payload that does not decode is a fault as well.
    TOilItemData bad = Item("bad");
    bad.PictureBytes = {'B', 'M', 1, 2};
    Items.LoadFromStream(WriteOilFile({Item("first"), bad}));
    EXPECT_EQ(Items.Count(), 1);
    EXPECT_EQ(App.MessageBoxes().size(), 3u);
}

// Pictures load after LoadFromStream returns: a question waits only for the items its answer needs,
// and a fault further on is told by the first question that reaches it, once.
TEST_F(TListFixture, QuestionsWaitOnlyForTheItemsTheyNeedAndMeetFaultsWhereTheyAre) {
    TOilItemData bad = Item("bad");
    bad.PictureBytes = {'B', 'M', 1, 2};
    auto damaged = WriteOilFile({Item("first"), Item("second"), bad, Item("never")});
    damaged.back() = 0xFE;  // and the stream's end is broken too
    Items.LoadFromStream(damaged);
    ASSERT_NE(Items.Find("second"), nullptr);
    EXPECT_EQ(Items.Items(0).Name(), "first");
    EXPECT_EQ(Items.ItemOrNull(1), Items.Find("second"));
    EXPECT_TRUE(App.MessageBoxes().empty());

    EXPECT_EQ(Items.Find("never"), nullptr);
    ASSERT_EQ(App.MessageBoxes().size(), 1u);
    EXPECT_EQ(App.MessageBoxes()[0].Text, kStreamError);
    EXPECT_EQ(Items.Count(), 2);
    EXPECT_EQ(Items.ItemOrNull(2), nullptr);
    EXPECT_EQ(App.MessageBoxes().size(), 1u);

    // A fault of the stream alone, after whole items, is told once every item is there.
    TOilItemData zero = Item("zero");
    zero.TileWidth = 0;
    Items.LoadFromStream(WriteOilFile({Item("a"), Item("b"), zero}));
    EXPECT_EQ(Items.ItemOrNull(-1), nullptr);
    EXPECT_EQ(Items.Count(), 2);
    EXPECT_EQ(App.MessageBoxes().size(), 2u);

    // A load replaced before its pictures are done leaves nothing of itself behind.
    Items.LoadFromStream(WriteOilFile({Item("gone"), Item("gone too")}));
    Items.LoadFromStream(WriteOilFile({Item("kept")}));
    EXPECT_EQ(Items.Count(), 1);
    EXPECT_EQ(Items.Find("gone"), nullptr);
    EXPECT_EQ(App.MessageBoxes().size(), 2u);
}

TEST_F(TListFixture, StreamFilterSeesTheBytesFirst) {
    const auto file = WriteOilFile({Item("x")});
    std::vector<uint8_t> scrambled = file;
    for (auto& b : scrambled)
        b ^= 0x5A;
    Items.StreamFilter = [](const std::vector<uint8_t>& in) {
        std::vector<uint8_t> out = in;
        for (auto& b : out)
            b ^= 0x5A;
        return out;
    };
    Items.LoadFromStream(scrambled);
    EXPECT_EQ(Items.Count(), 1);
    EXPECT_TRUE(App.MessageBoxes().empty());
}

TEST_F(TListFixture, LoadFromFileTakesGameNamesAndReportsUnreadableFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "zarnix-imagelist-test";
    std::filesystem::create_directories(dir / "Data");
    {
        const auto bytes = WriteOilFile({Item("menu")});
        std::ofstream(dir / "Data" / "t.oil", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    App.SetTitle("Zarnix");
    Items.LoadFromFile("Data\\t.oil");
    EXPECT_EQ(Items.Count(), 1);
    Items.LoadFromFile("Data\\missing.oil");
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);

    EXPECT_EQ(Items.Count(), 1);  // unchanged
    ASSERT_EQ(App.MessageBoxes().size(), 1u);
    EXPECT_EQ(App.MessageBoxes()[0].Text, "Cannot be loaded - file error or file crypted!");
    // A plain box: the application's title is its caption.
    EXPECT_EQ(App.MessageBoxes()[0].Caption, "Zarnix");
    EXPECT_EQ(App.MessageBoxes()[0].Buttons, TMsgButtons::OK);
}

// An index outside the list is the collection's error, in every build (it used to be an assert, so
// a release build read past the list).
TEST_F(TListFixture, IndexOutsideTheListRaisesTheListIndexError) {
    Items.LoadFromStream(WriteOilFile({Item("only")}));
    for (int index : {-1, 1, 1000}) {
        try {
            (void)Items.Items(index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
        EXPECT_THROW(Items.Delete(index), std::out_of_range) << index;
    }
    EXPECT_EQ(Items.Count(), 1);
}

TEST(TImageListItem, PictureSizesTilesAndThePowerOfTwoRule) {
    TImageListCollection items(nullptr);
    struct TCase {
        int W, H, TextureW, TextureH;
    };
    for (const TCase c :
         {TCase{100, 50, 128, 64}, TCase{2, 1, 2, 2}, TCase{1, 1, 2, 2}, TCase{64, 65, 64, 128}}) {
        TImageListItem& item = items.Add();
        item.SetPicture(TPicture::FromPixels("TPNGObject", c.W, c.H,
                                             std::vector<uint32_t>(static_cast<size_t>(c.W) * c.H, 0)));
        EXPECT_EQ(item.ImageWidth(), c.W);
        EXPECT_EQ(item.TileWidth(), c.W);
        EXPECT_EQ(item.TileHeight(), c.H);
        EXPECT_EQ(item.TileColumns(), 1);
        EXPECT_EQ(item.TextureWidth(), c.TextureW) << c.W;
        EXPECT_EQ(item.TextureHeight(), c.TextureH) << c.H;
    }
    TImageListItem& item = items.Items(0);
    EXPECT_TRUE(item.SetTileWidth(30));
    EXPECT_EQ(item.TileColumns(), 3);
    EXPECT_TRUE(item.SetTileHeight(20));
    EXPECT_EQ(item.TileRows(), 2);
    EXPECT_FALSE(item.SetTileWidth(0));
    EXPECT_EQ(item.TileWidth(), 30);
    EXPECT_EQ(item.TileColumns(), 3);

    TImageListCollection copy(nullptr);
    copy.Assign(items);
    ASSERT_EQ(copy.Count(), 4);
    EXPECT_EQ(copy.Items(0).TileWidth(), 30);
    EXPECT_EQ(copy.Items(0).Picture().Width(), 100);
    copy.Delete(0);
    EXPECT_EQ(copy.Items(0).ImageWidth(), 2);
}

/*
 * Runs the game's logo screen headless from a temporary folder that is the current directory for
 * each test. Its data.oil holds one solid 360 x 260 picture named "logo". The tests follow the
 * fade-in alpha frame by frame up to the switch to the main menu, and check the logo's centred
 * position and colour on an 800 x 600 capture. They also check that a key pressed during the logo
 * does not skip it, and that a missing data file shows an error box while the game still reaches
 * the menu.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "THeadlessRun.hpp"
#include "engine/Picture/PngCodec.hpp"
#include "engine/VeltoImageList/OilFile.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"

namespace {

// The logo is opaque ARGB with red 0x40, green 0xC0 and blue 0xFF, the channels checked on the
// capture.
constexpr uint32_t kLogoColor = 0xFF40C0FF;

// A game folder with the game's sounds, whose menu picture file holds only a plain 360 x 260 "logo".
class GameFolder {
public:
    // With withData false, Data stays empty, so the game finds no data.oil. The random seed and
    // the test name keep each test's folder apart.
    explicit GameFolder(bool withData) {
        m_dir = std::filesystem::temp_directory_path() /
                ("zarnix-logo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "Data");
        // The game's generated sounds and music, as the build lays them beside the game.
        std::filesystem::create_directory_symlink(std::filesystem::path(ZARNIX_RUNTIME_DIR) / "Sounds",
                                                  m_dir / "Sounds");
        if (withData) {
            TPixelImage logo{360, 260, std::vector<uint32_t>(360 * 260, kLogoColor)};
            TOilItemData item;
            item.Name = "logo";
            item.PictureClass = "TPNGObject";
            item.PictureBytes = EncodePng(logo);
            item.TileWidth = 360;
            item.TileHeight = 260;
            std::vector<uint8_t> file = WriteOilFile({item});
            std::ofstream out(m_dir / "Data" / "data.oil", std::ios::binary);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        }
        // The old directory is saved so the destructor can restore it. Each test declares the
        // folder before the run, so the run is destroyed before the folder is removed.
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
    }
    ~GameFolder() {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_previous;
};

// Row-major at 800 pixels a row, so (400, 300) is index 240400.
uint32_t PixelAt(const std::vector<uint32_t>& picture, int x, int y) {
    return picture[static_cast<size_t>(y * 800 + x)];
}

}  // namespace

TEST(LogoScreen, FadesInFromFrame32AndGivesWayToTheMenuAtFrame500) {
    GameFolder folder(true);
    THeadlessRun run({});
    run.Start();
    ASSERT_EQ(Game.GameState, TGameState::Logo);
    // At start the logo is the only sprite.
    ASSERT_EQ(run.Form().VeltoSprite1->Count(), 1);

    for (int frame = 1; frame <= 499; ++frame) {
        run.StepFrame();
        TSprite* logo = run.Form().VeltoSprite1->Items(0);
        ASSERT_NE(logo, nullptr);
        // The alpha is raised at the start of a frame while the frame counter is between 30 and 285.
        int expected = frame <= 31 ? 0 : std::min(frame - 31, 254);
        ASSERT_EQ(logo->Alpha(), expected) << "frame " << frame;
        ASSERT_EQ(Game.GameState, TGameState::Logo) << "frame " << frame;
        // StateTicks counts the frames spent in the current state.
        ASSERT_EQ(Game.StateTicks, frame);
    }
    // The 500th step leaves Logo for MainMenu.
    run.StepFrame();
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
    // The logo is gone; the menu background and the main menu's own sprites took its place.
    int logos = 0, titleSpace = 0;
    for (TSprite* sprite : run.Form().VeltoSprite1->SpriteList()) {
        logos += sprite->Name() == "logo";
        titleSpace += sprite->Name() == "titlespace";
    }
    EXPECT_EQ(logos, 0);
    EXPECT_EQ(titleSpace, 6);
}

TEST(LogoScreen, CaptureShowsTheLogoCentredOnBlack) {
    GameFolder folder(true);
    THeadlessRun run({});
    run.Start();
    // By frame 300 the alpha has held at its 254 cap since frame 285.
    while (run.Frame() < 300)
        run.StepFrame();
    std::vector<uint32_t> picture = run.Picture();
    ASSERT_EQ(picture.size(), 800u * 600u);
    // Fully faded in: the logo covers 220..579 x 170..429, nearly its own colour (the screen colour
    // of 255 and the alpha of 254 each scale a channel by 255/256).
    uint32_t inside = PixelAt(picture, 400, 300);
    // Each channel is scaled by 255/256 and 254/256: 0x40 becomes about 62.8, 0xC0 about 189.8 and
    // 0xFF about 251, within the tolerances of 2, 3 and 4.
    EXPECT_NEAR(static_cast<int>((inside >> 16) & 0xFF), 0x40, 2);
    EXPECT_NEAR(static_cast<int>((inside >> 8) & 0xFF), 0xC0, 3);
    EXPECT_NEAR(static_cast<int>(inside & 0xFF), 0xFF, 4);
    // Centring gives (800 - 360) / 2 = 220 and (600 - 260) / 2 = 170, so the logo's corners are
    // (220, 170) and (579, 429). One pixel past each edge must be black.
    EXPECT_NE(PixelAt(picture, 220, 170) & 0xFFFFFF, 0u);
    EXPECT_NE(PixelAt(picture, 579, 429) & 0xFFFFFF, 0u);
    EXPECT_EQ(PixelAt(picture, 219, 300) & 0xFFFFFF, 0u);
    EXPECT_EQ(PixelAt(picture, 580, 300) & 0xFFFFFF, 0u);
    EXPECT_EQ(PixelAt(picture, 400, 169) & 0xFFFFFF, 0u);
    EXPECT_EQ(PixelAt(picture, 400, 430) & 0xFFFFFF, 0u);
}

TEST(LogoScreen, KeysReleasedDuringTheLogoStayPendingAndDoNotSkipIt) {
    GameFolder folder(true);
    THeadlessRun run({});
    run.Start();
    // 27 is Escape. After 10 frames the press is still pending, the key is no longer held, and the
    // state is still Logo.
    run.App().PostKeyPress(27);
    for (int i = 0; i < 10; ++i)
        run.StepFrame();
    EXPECT_TRUE(Game.KeyPressed[VK::Escape]);
    EXPECT_FALSE(Game.KeyHeld[VK::Escape]);
    EXPECT_EQ(Game.GameState, TGameState::Logo);
}

TEST(LogoScreen, WithoutTheMenuPictureFileTheGameSaysSoAndKeepsRunning) {
    GameFolder folder(false);
    THeadlessRun run({});
    run.Start();
    const auto& boxes = run.App().MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().Text, "Cannot be loaded - file error or file crypted!");
    // Even after the error message box, the state reaches the main menu by frame 500.
    while (run.Frame() < 500)
        run.StepFrame();
    EXPECT_EQ(Game.GameState, TGameState::MainMenu);
}

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Core/VirtualKeys.hpp"
#include "game/PlayFixture.hpp"
#include "game/player/TPlanet.hpp"
#include "game/player/TPlayerGun.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/player/TPlayerShield.hpp"
#include "platform/headless/THeadlessApplication.hpp"

// Play frames drawn with the generated art, written to review/play-<name>.png in the build folder
// for people to look at, and checked where the picture must show something.

namespace {

uint32_t Rgb(const std::vector<uint32_t>& picture, int x, int y) {
    return picture[static_cast<size_t>(y * 800 + x)] & 0xFFFFFF;
}

int Brightness(uint32_t rgb) {
    return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF));
}

struct CaptureCase {
    const char* Name;
    int WeaponLevel;
    int GunFrame;
    bool Shield;
    int Frames;  // with fire held
};

class PlayCaptureTest : public PlayFixture, public ::testing::WithParamInterface<CaptureCase> {
protected:
    PlayCaptureTest() { m_render = true; }
};

}  // namespace

TEST_P(PlayCaptureTest, APlayFrameShowsTheShipItsWeaponAndTheScenery) {
    const CaptureCase& c = GetParam();
    Game.WeaponLevel = c.WeaponLevel;
    Ship().WeaponTime = 80;
    Ship().Gun->SetFrame(c.GunFrame);
    if (c.Shield) {
        Game.ShieldOn = true;
        Game.ShieldTime = 100;
        Ship().Shield->Visible = true;
        Ship().Shield->Collidable = true;
        Ship().Collidable = false;
    }
    // Both planets in view, one big and near, one small and far.
    std::vector<TPlanet*> planets = SpritesOf<TPlanet>();
    ASSERT_EQ(planets.size(), 2u);
    planets[0]->SetX(40);
    planets[0]->SetY(60);
    planets[1]->SetX(560);
    planets[1]->SetY(200);
    m_run->App().PostKeyDown(VK::Space);
    m_run->App().PostKeyDown(VK::Right);
    Step(c.Frames);
    const std::vector<uint32_t> picture = m_run->Picture();
    ASSERT_EQ(picture.size(), 800u * 600u);
    const std::filesystem::path review = std::filesystem::path(ZARNIX_RUNTIME_DIR).parent_path() / "review";
    std::filesystem::create_directories(review);
    EXPECT_TRUE(m_run->WriteCapture(review / ("play-" + std::string(c.Name) + ".png")));

    // The frame shows the positions before this frame's moves: the ship sank 0.07 since.
    const int shipX = static_cast<int>(Ship().X()), shipY = static_cast<int>(Ship().Y());
    // The hull's middle is light metal, the health bar red.
    EXPECT_GT(Brightness(Rgb(picture, shipX + 60, shipY + 60)), 300);
    const uint32_t bar = Rgb(picture, 730, 576);
    EXPECT_GT((bar >> 16) & 0xFF, 2 * ((bar >> 8) & 0xFF));
    // Every bullet in view is drawn brighter than the space around it.
    int bullets = 0;
    for (TPlayerPula* bullet : SpritesOf<TPlayerPula>()) {
        if (bullet->Y() < 0 || bullet->Y() + bullet->Height() > shipY)
            continue;
        const int cx = static_cast<int>(bullet->X()) + bullet->Width() / 2;
        const int cy = static_cast<int>(bullet->Y() + bullet->Speed) + bullet->Height() / 2;
        EXPECT_GT(Brightness(Rgb(picture, cx, cy)), 400) << "bullet at " << cx << ", " << cy;
        ++bullets;
    }
    EXPECT_GT(bullets, 0);
}

INSTANTIATE_TEST_SUITE_P(Weapons, PlayCaptureTest,
                         ::testing::Values(CaptureCase{"basic", -1, 0, false, 75},
                                           CaptureCase{"double", 0, 0, false, 75},
                                           CaptureCase{"heavy", 1, 2, false, 60},
                                           CaptureCase{"rapid", 2, 1, true, 60}),
                         [](const auto& test) { return std::string(test.param.Name); });

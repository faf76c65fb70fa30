/*
 * Tests TSdlSoftwarePresenter, which copies 32-bit software frames onto an SDL window's own
 * surface without OpenGL. SetUp skips without a display, a video subsystem or a window, and also
 * when the presenter reports that the window has no surface. WindowPixel reads the surface back,
 * so each test presents a picture and then checks single pixels. The tests cover an exact copy
 * with alpha dropped, letterboxing after a resize, and ShowWindowPicture working only while a
 * presenter lives.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/common/WindowPictures.hpp"
#include "platform/gl/TSdlSoftwarePresenter.hpp"

// The software device's frames reach the window's own surface, without OpenGL. Needs a display (run
// under xvfb-run); skips without one.
class SdlSoftwarePresenter : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << SDL_GetError();
        // Like the game's window when it draws in software: no OpenGL.
        m_window = SDL_CreateWindow("Presenter", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (!m_window)
            GTEST_SKIP() << SDL_GetError();
        m_presenter = TSdlSoftwarePresenter::Create(m_window);
        // Create must succeed even where no window surface exists; UsesWindowSurface then decides
        // whether the tests can run.
        ASSERT_NE(m_presenter, nullptr);
        if (!m_presenter->UsesWindowSurface())
            GTEST_SKIP() << "this display gives the window no surface of its own";
    }

    void TearDown() override {
        m_presenter.reset();
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The window surface's pixel at (x, y), as 0x00RRGGBB.
    uint32_t WindowPixel(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        uint32_t word = 0;
        // Reads 4 bytes at the row's pitch offset, which relies on the surface using 32-bit
        // pixels; memcpy avoids an unaligned read.
        std::memcpy(&word, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        Uint8 r = 0, g = 0, b = 0;
        // SDL_GetRGB decodes through the surface's own format, so the result is 0x00RRGGBB
        // whatever the channel order is.
        SDL_GetRGB(word, surface->format, &r, &g, &b);
        return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    }

    SDL_Window* m_window = nullptr;
    std::unique_ptr<TSdlSoftwarePresenter> m_presenter;
};

TEST_F(SdlSoftwarePresenter, AWindowOfThePicturesSizeShowsItPixelForPixelWithoutAlpha) {
    std::vector<uint32_t> picture(800 * 600);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x)
            picture[y * 800 + x] =
                (uint32_t(x & 0xFF) << 24) | (uint32_t(x & 0xFF) << 16) | ((y & 0xFF) << 8) | 0x5A;
    }
    m_presenter->Present(picture.data(), 800, 600);
    for (const auto& [x, y] : {std::pair{0, 0}, {799, 0}, {123, 456}, {799, 599}})
        EXPECT_EQ(WindowPixel(x, y), picture[y * 800 + x] & 0x00FFFFFFu) << x << "," << y;
}

TEST_F(SdlSoftwarePresenter, AResizedWindowShowsThePictureLetterboxed) {
    const std::vector<uint32_t> picture(800 * 600, 0x80FFFFFFu);
    // An 800 x 600 picture in a 1000 x 600 window keeps scale 1 and is centred, leaving columns
    // 0..99 and 900..999 black.
    SDL_SetWindowSize(m_window, 1000, 600);
    m_presenter->Present(picture.data(), 800, 600);
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    ASSERT_EQ(surface->w, 1000);
    // Bars of 100 pixels left and right, the picture between them.
    EXPECT_EQ(WindowPixel(50, 300), 0u);
    EXPECT_EQ(WindowPixel(950, 300), 0u);
    // Column 100 is the picture's first column and 899 its last.
    EXPECT_EQ(WindowPixel(100, 0), 0xFFFFFFu);
    EXPECT_EQ(WindowPixel(899, 599), 0xFFFFFFu);

    // Halving both sides scales the picture down to fill the whole 400 x 300 window, so even the
    // corners show the picture with no bars.
    SDL_SetWindowSize(m_window, 400, 300);
    m_presenter->Present(picture.data(), 800, 600);
    EXPECT_EQ(WindowPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(WindowPixel(399, 299), 0xFFFFFFu);
}

TEST_F(SdlSoftwarePresenter, WhileItLivesItIsTheWindowsWayToShowAPicture) {
    const std::vector<uint32_t> picture(800 * 600, 0xFF3366CCu);
    ASSERT_TRUE(ShowWindowPicture(m_window, picture.data(), 800, 600));
    EXPECT_EQ(WindowPixel(400, 300), 0x3366CCu);
    m_presenter.reset();
    // Once the presenter is destroyed, the window no longer has a way to show a picture.
    EXPECT_FALSE(ShowWindowPicture(m_window, picture.data(), 800, 600));
}

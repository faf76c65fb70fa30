/*
 * Drives the application's own in-window message box through SDL. Each test installs a hook that
 * receives every picture the box shows. From inside that hook it pushes synthetic key, mouse or
 * window events into SDL's queue, so the input arrives only once the box is on screen. MessageBox
 * then runs until answered, and its result is checked. ButtonMiddles finds points to click by
 * scanning the shown picture for BoxColors::Button, which ties the click test to the painter's
 * colours.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/common/WindowPictures.hpp"
#include "platform/sdl/MessageBoxPicture.hpp"
#include "platform/sdl/TSdlApplication.hpp"

// The application's message box drawn in its own window, on a real display (CTest runs under a
// virtual one), with the system's box switched off as where there is none. The answers come from
// synthetic events in SDL's queue.

namespace {

class InWindowMessageBox : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests are skipped, not failed, where there is no DISPLAY or SDL throws while starting.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display";
        try {
            app = std::make_unique<TSdlApplication>();
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "SDL cannot start here: " << error.what();
        }
        app->SetMainWindowContext(TSdlWindow::TContext::None);
        // With system boxes switched off, MessageBox has to use the box drawn in the window.
        app->UseSystemMessageBoxes(false);
        window = static_cast<SDL_Window*>(app->MainWindow().NativeHandle());
    }
    void TearDown() override {
        // The hook is registered under the window and this fixture. Removing it keeps a lambda
        // that captured a finished test's locals from being called again.
        if (window)
            ClearWindowPictureShow(window, this);
    }

    // SDL_PushEvent returns 1 when the event was queued. A failed ASSERT here returns from Push
    // only, not from the calling test.
    void Push(const SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&event)), 1); }
    SDL_Event Key(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) const {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = mod;
        return e;
    }

    // Motion events carry their position in the motion member and button events in the button
    // member. Each is tied to the window's id.
    SDL_Event Mouse(Uint32 type, int x, int y) const {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    std::unique_ptr<TSdlApplication> app;
    SDL_Window* window = nullptr;
};

// The middles of the buttons in a shown picture, left to right: the runs of button colour a few rows
// below the first row that has any, inside every button's frame and above its label.
std::vector<SDL_Point> ButtonMiddles(const std::vector<uint32_t>& picture, int width) {
    // Rows are width pixels long, so the height is the pixel count divided by width.
    const int height = static_cast<int>(picture.size()) / width;
    const auto isButton = [&](int x, int y) {
        return x < width &&
               picture[static_cast<size_t>(y) * static_cast<size_t>(width) + x] == BoxColors::Button;
    };
    // If no pixel has the button colour, first stays height. Then y is past the last row, the scan
    // never runs, and the result is empty.
    int first = height;
    for (int i = 0; i < static_cast<int>(picture.size()) && first == height; ++i) {
        if (picture[static_cast<size_t>(i)] == BoxColors::Button)
            first = i / width;
    }
    const int y = first + 3;
    std::vector<SDL_Point> middles;
    int runStart = -1;
    // x runs one past the last column, where isButton is false, so a run touching the right edge
    // still closes. For example, a run over x=100..199 closes at x=200, giving a middle of
    // (100+200)/2 = 150.
    for (int x = 0; y < height && x <= width; ++x) {
        if (isButton(x, y) && runStart < 0)
            runStart = x;
        if (!isButton(x, y) && runStart >= 0) {
            middles.push_back({(runStart + x) / 2, y});
            runStart = -1;
        }
    }
    return middles;
}

}  // namespace

TEST_F(InWindowMessageBox, KeysPressedWhileTheBoxShowsAnswerIt) {
    const SDL_Event enter = Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    const SDL_Event escape = Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    const SDL_Event right = Key(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    const SDL_Event tab = Key(SDLK_TAB, SDL_SCANCODE_TAB);
    const SDL_Event backTab = Key(SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT);
    // These cases start with focus on the first button. Right moves focus from Yes to No. Tab,
    // Tab, Shift+Tab goes Yes, No, Cancel, then back to No.
    const struct {
        const char* what;
        TMsgButtons buttons;
        std::vector<SDL_Event> keys;
        TMsgResult expected;
    } cases[] = {
        {"Enter", TMsgButtons::OKCancel, {enter}, TMsgResult::OK},
        {"Escape", TMsgButtons::OKCancel, {escape}, TMsgResult::Cancel},
        {"Right, Enter", TMsgButtons::YesNoCancel, {right, enter}, TMsgResult::No},
        {"Tab, Tab, Shift+Tab, Enter", TMsgButtons::YesNoCancel, {tab, tab, backTab, enter}, TMsgResult::No},
    };
    for (const auto& c : cases) {
        int shows = 0;
        std::vector<uint32_t> shown;
        // The device's way of showing a picture stands in here; the keys come once the box shows.
        SetWindowPictureShow(window, this, [&](const uint32_t* argb, int width, int height) {
            // Each show replaces the stored copy, so after MessageBox returns, shown holds the
            // last picture painted.
            shown.assign(argb, argb + static_cast<ptrdiff_t>(width) * height);
            // Keys are pushed only on the first show. The box repaints after each key, so shows
            // must reach 1 plus the number of keys.
            if (++shows == 1) {
                for (const SDL_Event& key : c.keys)
                    Push(key);
            }
        });
        EXPECT_EQ(app->MessageBox("Leave the game?", "Zarnix", c.buttons), c.expected) << c.what;
        EXPECT_GE(shows, 1 + static_cast<int>(c.keys.size())) << c.what << ": shown again after each key";
        ASSERT_EQ(shown.size(), static_cast<size_t>(TSdlWindow::PictureWidth * TSdlWindow::PictureHeight));
        // With an even picture height, size/2 is the start of the middle row, and half a row width
        // more reaches the centre pixel. That pixel must differ from the backdrop at the top-left
        // corner.
        const uint32_t middle = shown[shown.size() / 2 + TSdlWindow::PictureWidth / 2];
        EXPECT_NE(middle, shown[0]) << c.what << ": no panel in the middle of the picture";
    }
}

TEST_F(InWindowMessageBox, AClickAnswersWithTheButtonUnderThePointer) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Button middles are found in picture pixels but clicks arrive in window coordinates, so the
    // test runs only when the two match one to one.
    if (w != TSdlWindow::PictureWidth || h != TSdlWindow::PictureHeight)
        GTEST_SKIP() << "the display scales the window";
    const struct {
        const char* what;
        int down, up;  // buttons the left mouse button goes down and up on
        bool escapeAfter;
        TMsgResult expected;
    } cases[] = {
        {"a click on No", 1, 1, false, TMsgResult::No},
        {"a click on Cancel", 2, 2, false, TMsgResult::Cancel},
        {"down on Yes, up on No clicks nothing", 0, 1, true, TMsgResult::Cancel},
    };
    // The third case presses on Yes and releases on No, which must pick nothing. The Escape pushed
    // after it then closes the box with Cancel.
    for (const auto& c : cases) {
        int shows = 0;
        SetWindowPictureShow(window, this, [&](const uint32_t* argb, int width, int height) {
            // Only the first picture is used, so repaints after the pointer moves do not push the
            // events again.
            if (++shows > 1)
                return;
            const std::vector<SDL_Point> middles = ButtonMiddles(
                std::vector<uint32_t>(argb, argb + static_cast<ptrdiff_t>(width) * height), width);
            // Escape is still pushed on failure so that MessageBox returns instead of waiting
            // forever.
            if (middles.size() != 3) {
                ADD_FAILURE() << c.what << ": " << middles.size() << " buttons found in the picture";
                Push(Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
                return;
            }
            const SDL_Point down = middles[static_cast<size_t>(c.down)],
                            up = middles[static_cast<size_t>(c.up)];
            // A motion event comes before each button event, so the pointer is already over the
            // button when it goes down or up.
            Push(Mouse(SDL_MOUSEMOTION, down.x, down.y));
            Push(Mouse(SDL_MOUSEBUTTONDOWN, down.x, down.y));
            Push(Mouse(SDL_MOUSEMOTION, up.x, up.y));
            Push(Mouse(SDL_MOUSEBUTTONUP, up.x, up.y));
            if (c.escapeAfter)
                Push(Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
        });
        EXPECT_EQ(app->MessageBox("Save the score?", "Zarnix", TMsgButtons::YesNoCancel), c.expected)
            << c.what;
    }
}

TEST_F(InWindowMessageBox, WithoutADeviceItShowsInTheWindowAndClosingTheWindowBacksOut) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(window);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(close);
    Push(quit);
    // A window close answers a YesNo box with No. The SDL_QUIT pushed after the close must be
    // consumed along with it, and a second box must still answer Escape.
    EXPECT_EQ(app->MessageBox("Error creating texture", "Error", TMsgButtons::YesNo, TMsgIcon::Error),
              TMsgResult::No);
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 0)
        << "the close request was the box's, not the game's";

    Push(Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    EXPECT_EQ(app->MessageBox("text", "Error", TMsgButtons::OKCancel), TMsgResult::Cancel);
}

TEST_F(InWindowMessageBox, AQuitRequestAloneClosesTheBoxAndStaysForTheProgram) {
    // SIGTERM and SIGINT arrive as a quit request without a window's close: the box must not keep
    // the program from ending.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_EQ(app->MessageBox("Error creating texture", "Error", TMsgButtons::YesNo, TMsgIcon::Error),
              TMsgResult::No);
    SDL_PumpEvents();
    // Here the quit must stay queued for the program's own loop. The flush then keeps it from
    // reaching later tests.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_FlushEvent(SDL_QUIT);
}

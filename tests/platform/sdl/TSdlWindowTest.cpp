/*
 * Drives TSdlWindow without a display by handing hand-built SDL events to Dispatch. What reaches
 * the game's window events is recorded as strings in log by LoggingWindowEvents and compared. Key
 * and Button build the events. The tests cover size and caption, keys with repeats and text, mouse
 * positions through the letterbox, double-clicks, wheel direction, and message hooks that see
 * events before the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestEnvironment.hpp"
#include "platform/WindowEventLog.hpp"
#include "platform/sdl/TSdlWindow.hpp"

namespace {
class SdlWindow : public ::testing::Test {
protected:
    // The application is made first, so SDL runs on the dummy driver before the window exists; a
    // skip here leaves no window.
    void SetUp() override {
        app = MakeDummyApplication();
        if (!app)
            GTEST_SKIP() << "SDL cannot start here";
        window = std::make_unique<TSdlWindow>("Zarnix", TSdlWindow::TContext::None);
        window->SetEvents(LoggingWindowEvents(log));
    }

    static SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        // The pressed state follows the event type, so callers give only the type.
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode;
        return e;
    }
    static SDL_Event Button(Uint8 button, bool down, Uint8 clicks, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    std::unique_ptr<TSdlApplication> app;
    std::unique_ptr<TSdlWindow> window;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(SdlWindow, IsAResizableSdlWindowWithAn800x600ClientArea) {
    auto* sdlWindow = static_cast<SDL_Window*>(window->NativeHandle());
    ASSERT_NE(sdlWindow, nullptr);
    EXPECT_EQ(window->ClientWidth(), 800);
    EXPECT_EQ(window->ClientHeight(), 600);
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_RESIZABLE);
    window->SetCaption("Zarnix!");
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Zarnix!");
}

TEST_F(SdlWindow, KeysArriveAsVirtualKeysWithRepeatsAndControlCharacters) {
    window->Dispatch(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE));
    window->Dispatch(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true));
    window->Dispatch(Key(SDL_KEYUP, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE));
    window->Dispatch(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));  // its character comes as text
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "a\xC3\xA4", sizeof(text.text.text));
    window->Dispatch(text);
    window->Dispatch(Key(SDL_KEYDOWN, SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP));  // unknown: nothing
    window->Dispatch(Key(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER));

    // A key with a control character logs its down and then the character, and a repeat does both
    // again. A letter key logs only its down; its characters come from the text event, one per
    // decoded code point (97, then 228). A key that maps to 0 logs nothing.
    const std::vector<std::string> expected = {"down 8",  "char 8",  "down 8",   "char 8",  "up 8",
                                               "down 65", "char 97", "char 228", "down 13", "char 13"};
    EXPECT_EQ(log, expected);
}

TEST_F(SdlWindow, MousePositionsAreMappedThroughTheLetterbox) {
    // A 1000 x 600 window shows the 800 x 600 picture at scale 1 with 100-pixel bars either side.
    // So x 150 maps to 50 and x 900 to 800, while y is unchanged.
    SDL_SetWindowSize(static_cast<SDL_Window*>(window->NativeHandle()), 1000, 600);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 150;
    motion.motion.y = 20;
    window->Dispatch(motion);
    window->Dispatch(Button(SDL_BUTTON_RIGHT, true, 1, 900, 599));
    EXPECT_EQ(log, (std::vector<std::string>{"move 50,20", "press 1 800,599"}));
}

// The clicks count decides: even counts are double-clicks (2), odd ones plain presses (1 and 3).
// With no double-click handler set, a count of 2 is logged as a press.
TEST_F(SdlWindow, EverySecondPressOfASeriesIsADoubleClick) {
    window->Dispatch(Button(SDL_BUTTON_LEFT, true, 2, 10, 10));  // no double-click handler yet
    TWindowEvents events = window->Events();
    events.MouseDoubleClick = [this](TMouseButton, int x, int y) {
        log.push_back("double " + std::to_string(x) + "," + std::to_string(y));
    };
    window->SetEvents(events);
    window->Dispatch(Button(SDL_BUTTON_LEFT, true, 1, 1, 1));
    window->Dispatch(Button(SDL_BUTTON_LEFT, false, 1, 1, 1));
    window->Dispatch(Button(SDL_BUTTON_LEFT, true, 2, 1, 1));
    window->Dispatch(Button(SDL_BUTTON_LEFT, true, 3, 1, 1));
    window->Dispatch(Button(SDL_BUTTON_X1, true, 1, 1, 1));  // not a button the game knows
    const std::vector<std::string> expected = {"press 0 10,10", "press 0 1,1", "release 0 1,1", "double 1,1",
                                               "press 0 1,1"};
    EXPECT_EQ(log, expected);
}

TEST_F(SdlWindow, WheelStepsFollowTheUsersScrollDirection) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    window->Dispatch(wheel);
    // A flipped direction negates the step, so 2 becomes -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    window->Dispatch(wheel);
    EXPECT_EQ(log, (std::vector<std::string>{"wheel 2", "wheel -2"}));
}

TEST_F(SdlWindow, HooksSeeEveryMessageFirstAndFocusAndControllerChangesToo) {
    std::vector<std::string> seen;
    // The hook returns true for mouse moves, and those never reach the log; the key up it passes
    // on does.
    const int id = window->AddMessageHook([&seen](const TWindowMessage& m) {
        seen.push_back(std::to_string(static_cast<int>(m.Kind)) + (m.Active ? " active" : ""));
        // Handles mouse moves: the game's handlers do not get them.
        return m.Kind == TWindowMessage::TKind::MouseMove;
    });
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    window->Dispatch(motion);
    window->Dispatch(Key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    // Focus gained reaches hooks as Activate with Active set, and Dispatch returns true. A resize
    // returns false and the hook never sees it. A joystick added reaches hooks as DevicesChanged.
    EXPECT_TRUE(window->Dispatch(focus));
    focus.window.event = SDL_WINDOWEVENT_RESIZED;
    EXPECT_FALSE(window->Dispatch(focus));
    SDL_Event pad{};
    pad.type = SDL_JOYDEVICEADDED;
    EXPECT_TRUE(window->Dispatch(pad));
    using K = TWindowMessage::TKind;
    const auto kind = [](K k) { return std::to_string(static_cast<int>(k)); };
    EXPECT_EQ(seen, (std::vector<std::string>{kind(K::MouseMove), kind(K::KeyUp),
                                              kind(K::Activate) + " active", kind(K::DevicesChanged)}));
    EXPECT_EQ(log, (std::vector<std::string>{"up 65"}));

    window->RemoveMessageHook(id);
    window->Dispatch(motion);
    EXPECT_EQ(seen.size(), 4u);
    // With the hook gone, the move reaches the game; the window is 800 x 600 again, so 0,0 is not
    // shifted.
    EXPECT_EQ(log.back(), "move 0,0");
}

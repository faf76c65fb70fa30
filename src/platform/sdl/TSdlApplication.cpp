#include "platform/sdl/TSdlApplication.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "platform/sdl/InWindowMessageBox.hpp"
#include "platform/sdl/MessageBoxButtons.hpp"

namespace {
constexpr Uint32 Subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// SDL's buttons for ours, with the keys that press them.
std::vector<SDL_MessageBoxButtonData> SdlButtons(const std::vector<TBoxButton>& buttons) {
    std::vector<SDL_MessageBoxButtonData> out;
    for (const TBoxButton& b : buttons) {
        Uint32 flags = 0;
        if (b.Default)
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (b.Escape)
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        out.push_back({flags, static_cast<int>(b.Result), b.Label});
    }
    return out;
}

Uint32 IconFlag(TMsgIcon icon) {
    switch (icon) {
        case TMsgIcon::Error:
            return SDL_MESSAGEBOX_ERROR;
        case TMsgIcon::Warning:
            return SDL_MESSAGEBOX_WARNING;
        case TMsgIcon::Information:
        case TMsgIcon::Question:
            return SDL_MESSAGEBOX_INFORMATION;
        case TMsgIcon::None:
            return 0;
    }
    return 0;
}
}  // namespace

TSdlApplication::TSdlApplication() {
    // Closing the only window asks to quit; the loop turns that into the window's close request.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "1");
    if (SDL_InitSubSystem(Subsystems) != 0)
        throw std::runtime_error(SDL_GetError());
}

TSdlApplication::~TSdlApplication() {
    m_window.reset();
    SDL_QuitSubSystem(Subsystems);
}

void TSdlApplication::IdleWaitHint(double seconds) {
    m_waitHint = m_waitHint ? std::min(*m_waitHint, seconds) : seconds;
}

int TSdlApplication::SetTimer(int intervalMs, std::function<void()> onTimer) {
    return m_timers.Set(intervalMs, std::move(onTimer), SDL_GetTicks64());
}

void TSdlApplication::KillTimer(int id) {
    m_timers.Kill(id);
}

TMsgResult TSdlApplication::MessageBox(const std::string& text, const std::string& caption,
                                       TMsgButtons buttons, TMsgIcon icon) {
    const std::vector<TBoxButton> set = BoxButtonsOf(buttons);
    if (m_systemMessageBoxes) {
        const std::vector<SDL_MessageBoxButtonData> sdlButtons = SdlButtons(set);
        SDL_MessageBoxData data{};
        data.flags = IconFlag(icon) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
        data.window = m_window ? static_cast<SDL_Window*>(m_window->NativeHandle()) : nullptr;
        data.title = caption.c_str();
        data.message = text.c_str();
        data.numbuttons = static_cast<int>(sdlButtons.size());
        data.buttons = sdlButtons.data();
        int pressed = -1;
        if (SDL_ShowMessageBox(&data, &pressed) == 0) {
            // Closing the box without a button counts as its Escape button.
            if (pressed < 0) {
                for (const TBoxButton& b : set) {
                    if (b.Escape)
                        pressed = static_cast<int>(b.Result);
                }
            }
            return static_cast<TMsgResult>(pressed);
        }
    }
    if (m_window) {
        if (const std::optional<TMsgResult> answer = ShowMessageBoxInWindow(*m_window, text, caption, set))
            return *answer;
    }
    std::cerr << caption << ": " << text << '\n';
    return set.front().Result;
}

void TSdlApplication::HandleException(const std::exception& error) {
    MessageBox(error.what(), m_title, TMsgButtons::OK, TMsgIcon::Error);
}

IWindow& TSdlApplication::MainWindow() {
    if (!m_window)
        m_window = std::make_unique<TSdlWindow>(m_title, m_windowContext);
    return *m_window;
}

void TSdlApplication::Halt(int exitCode) {
    SDL_Quit();
    std::exit(exitCode);
}

void TSdlApplication::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TSdlApplication::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        const std::function<void()> closeRequest = m_window ? m_window->Events().CloseRequest : nullptr;
        if (closeRequest) {
            closeRequest();
        } else {
            Terminate();
        }
        return;
    }
    if (m_window)
        m_window->Dispatch(event);
}

void TSdlApplication::FireDueTimers() {
    m_timers.FireDue([] { return SDL_GetTicks64(); },
                     [this](const std::function<void()>& onTimer) { Guarded(onTimer); });
}

std::optional<double> TSdlApplication::CallIdle() {
    if (!m_idle)
        return std::nullopt;
    m_waitHint.reset();
    bool done = true;
    // The handler may replace itself (a frame timer handing over to another): call a copy.
    const TIdleHandler idle = m_idle;
    Guarded([&] { idle(done); });
    const std::optional<double> hint = m_waitHint;
    m_waitHint.reset();
    if (done)
        return std::nullopt;
    return hint ? std::max(*hint, 0.0) : 0.0;
}

// SDL counts its waits in whole milliseconds of a millisecond clock, so a wait for events can end up
// to a millisecond early or late. The loop therefore watches for events for the whole milliseconds
// and sleeps the rest on the precise counter: the next frame comes on time, and the loop never goes
// round in a circle polling the display while it waits for it.
void TSdlApplication::WaitForEvent(std::optional<double> seconds) {
    SDL_Event event;
    if (!seconds) {
        if (SDL_WaitEvent(&event))
            Guarded([&] { HandleEvent(event); });
        return;
    }
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const uint64_t deadline = SDL_GetPerformanceCounter() + static_cast<uint64_t>(*seconds * frequency);
    const auto remaining = [&] {
        const uint64_t now = SDL_GetPerformanceCounter();
        return now >= deadline ? 0.0 : static_cast<double>(deadline - now) / frequency;
    };
    const double wholeMs = std::floor(remaining() * 1000.0);
    if (wholeMs >= 1.0 &&
        SDL_WaitEventTimeout(&event, static_cast<int>(std::min(wholeMs, static_cast<double>(INT32_MAX))))) {
        Guarded([&] { HandleEvent(event); });
        return;
    }
    const double rest = remaining();
    if (rest > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
}

// The message loop, one turn per pass: events, timers, idle, then the wait the idle call allows.
void TSdlApplication::Run() {
    while (!m_terminated) {
        SDL_Event event;
        while (!m_terminated && SDL_PollEvent(&event))
            Guarded([&] { HandleEvent(event); });
        if (m_terminated)
            break;
        FireDueTimers();
        if (m_terminated)
            break;
        std::optional<double> wait = CallIdle();
        if (m_terminated)
            break;
        if (const std::optional<uint64_t> timerMs = m_timers.UntilNext(SDL_GetTicks64(), std::nullopt))
            wait = std::min(wait.value_or(INFINITY), static_cast<double>(*timerMs) / 1000.0);
        if (wait && *wait <= 0)
            continue;
        WaitForEvent(wait);
    }
}

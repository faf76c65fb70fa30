#include "platform/sdl/TSdlApplication.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {
constexpr Uint32 Subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

struct TButtonSet {
    std::vector<SDL_MessageBoxButtonData> Buttons;
};

// The buttons of a box in the order Windows shows them; Enter presses the first,
// Escape the one that backs out.
TButtonSet ButtonsOf(TMsgButtons buttons) {
    const auto button = [](TMsgResult result, const char* text, Uint32 flags = 0) {
        return SDL_MessageBoxButtonData{flags, static_cast<int>(result), text};
    };
    constexpr Uint32 Enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    constexpr Uint32 Escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    switch (buttons) {
        case TMsgButtons::OK:
            return {{button(TMsgResult::OK, "OK", Enter | Escape)}};
        case TMsgButtons::OKCancel:
            return {{button(TMsgResult::OK, "OK", Enter), button(TMsgResult::Cancel, "Cancel", Escape)}};
        case TMsgButtons::YesNo:
            return {{button(TMsgResult::Yes, "Yes", Enter), button(TMsgResult::No, "No", Escape)}};
        case TMsgButtons::YesNoCancel:
            return {{button(TMsgResult::Yes, "Yes", Enter), button(TMsgResult::No, "No"),
                     button(TMsgResult::Cancel, "Cancel", Escape)}};
    }
    return {};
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

void TSdlApplication::KillTimer(int id) { m_timers.Kill(id); }

TMsgResult TSdlApplication::MessageBox(const std::string& text, const std::string& caption,
                                       TMsgButtons buttons, TMsgIcon icon) {
    const TButtonSet set = ButtonsOf(buttons);
    SDL_MessageBoxData data{};
    data.flags = IconFlag(icon) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.window = m_window ? static_cast<SDL_Window*>(m_window->NativeHandle()) : nullptr;
    data.title = caption.c_str();
    data.message = text.c_str();
    data.numbuttons = static_cast<int>(set.Buttons.size());
    data.buttons = set.Buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        std::cerr << caption << ": " << text << '\n';
        return static_cast<TMsgResult>(set.Buttons.front().buttonid);
    }
    // Closing the box without a button counts as its Escape button.
    if (pressed < 0) {
        for (const SDL_MessageBoxButtonData& b : set.Buttons) {
            if (b.flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT)
                pressed = b.buttonid;
        }
    }
    return static_cast<TMsgResult>(pressed);
}

void TSdlApplication::HandleException(const std::exception& error) {
    MessageBox(error.what(), m_title, TMsgButtons::OK, TMsgIcon::Error);
}

IWindow& TSdlApplication::MainWindow() {
    if (!m_window)
        m_window = std::make_unique<TSdlWindow>(m_title);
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
    m_timers.FireDue([] { return SDL_GetTicks64(); }, [this](const std::function<void()>& onTimer) { Guarded(onTimer); });
}

std::optional<uint64_t> TSdlApplication::CallIdle() {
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
    if (!hint)
        return 0;
    // Waking early only costs a few more idle calls; waking late delays a frame. The wait is counted
    // in whole milliseconds and may overrun by one, so wake a millisecond early.
    const auto ms = static_cast<uint64_t>(std::floor(std::max(*hint, 0.0) * 1000.0));
    return ms > 0 ? ms - 1 : 0;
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
        const std::optional<uint64_t> waitMs = m_timers.UntilNext(SDL_GetTicks64(), CallIdle());
        if (m_terminated || waitMs == 0)
            continue;
        const bool got =
            waitMs ? SDL_WaitEventTimeout(&event, static_cast<int>(std::min<uint64_t>(*waitMs, INT32_MAX)))
                   : SDL_WaitEvent(&event);
        if (got)
            Guarded([&] { HandleEvent(event); });
    }
}

#include "platform/sdl/InWindowMessageBox.hpp"

#include <memory>

#include "engine/Core/Letterbox.hpp"
#include "platform/common/WindowPictures.hpp"
#include "platform/fonts/TFreeTypeFontSystem.hpp"
#include "platform/sdl/MessageBoxLayout.hpp"
#include "platform/sdl/MessageBoxPicture.hpp"
#include "platform/sdl/SdlKeyMap.hpp"
#include "platform/sdl/TMessageBoxChoice.hpp"

namespace {

constexpr int FontHeight = 16;

// The window's own surface, for when no render device presents in the window (its device could not
// be made, which is often what the box is about).
void ShowInSurface(SDL_Window* window, const std::vector<uint32_t>& picture, int width, int height) {
    // Not through OpenGL: the window may have no working OpenGL, or a context of the game's own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_RGB888);
    if (!source)
        return;
    const TLetterbox box = TLetterbox::Fit(surface->w, surface->h, width, height);
    SDL_Rect target = {box.X, box.Y, box.Width, box.Height};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_BlitScaled(source, nullptr, surface, &target);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}

class TInWindowBox {
public:
    TInWindowBox(TSdlWindow& window, const IFont& text, const IFont& caption, const std::string& message,
                 const std::string& title, const std::vector<TBoxButton>& buttons)
        : m_window(window), m_text(text), m_caption(caption), m_choice(buttons) {
        std::vector<std::string> labels;
        for (const TBoxButton& button : buttons)
            labels.emplace_back(button.Label);
        const TTextWidth width = [&text](const std::string& line) { return text.Extent(line).Width; };
        m_layout = LayOutMessageBox(title, message, labels, width, text.LineHeight(),
                                    TSdlWindow::PictureWidth, TSdlWindow::PictureHeight);
    }

    TMsgResult Run() {
        Show();
        SDL_Event event;
        while (!m_choice.Answer()) {
            if (!SDL_WaitEvent(&event))
                break;
            if (Handle(event))
                Show();
        }
        if (!m_choice.Answer())
            m_choice.Close();
        // A close button answers the box; the quit request SDL adds to it is the box's too. A quit
        // request on its own (SIGTERM, SIGINT) closes the box and goes on to end the program.
        SDL_FlushEvent(SDL_QUIT);
        if (m_quitRequested && !m_windowClosed) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        return *m_choice.Answer();
    }

private:
    // Whether the event changed what the box looks like (or the window needs it again).
    bool Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                m_quitRequested = true;
                m_choice.Close();
                return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    m_windowClosed = true;
                    m_choice.Close();
                    return false;
                }
                return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            case SDL_KEYDOWN: {
                const bool numLock = (event.key.keysym.mod & KMOD_NUM) != 0;
                m_choice.KeyDown(VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode, numLock),
                                 (event.key.keysym.mod & KMOD_SHIFT) != 0);
                return true;
            }
            case SDL_MOUSEMOTION:
                m_choice.PointerMove(ButtonAt(event.motion.x, event.motion.y));
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT)
                    return false;
                m_choice.LeftButton(ButtonAt(event.button.x, event.button.y),
                                    event.type == SDL_MOUSEBUTTONDOWN);
                return true;
            default:
                return false;
        }
    }

    int ButtonAt(int windowX, int windowY) const {
        int x = 0, y = 0;
        m_window.ToScreen(windowX, windowY, x, y);
        return m_layout.ButtonAt(x, y);
    }

    void Show() {
        constexpr int w = TSdlWindow::PictureWidth, h = TSdlWindow::PictureHeight;
        PaintMessageBox(m_picture, w, h, m_layout, m_choice, m_text, m_caption);
        auto* sdlWindow = static_cast<SDL_Window*>(m_window.NativeHandle());
        if (!ShowWindowPicture(sdlWindow, m_picture.data(), w, h))
            ShowInSurface(sdlWindow, m_picture, w, h);
    }

    TSdlWindow& m_window;
    const IFont& m_text;
    const IFont& m_caption;
    TMessageBoxChoice m_choice;
    // What closed the box without an answer: the window's close button (which SDL follows with a
    // quit request), or a quit request alone.
    bool m_windowClosed = false;
    bool m_quitRequested = false;
    TMessageBoxLayout m_layout;
    std::vector<uint32_t> m_picture;
};

}  // namespace

std::optional<TMsgResult> ShowMessageBoxInWindow(TSdlWindow& window, const std::string& text,
                                                 const std::string& caption,
                                                 const std::vector<TBoxButton>& buttons) {
    if (buttons.empty())
        return std::nullopt;
    TFreeTypeFontSystem fonts(TFreeTypeFontSystem::ConfigBesideProgram());
    const std::unique_ptr<IFont> textFont = fonts.CreateFont({"sans-serif", FontHeight, 0});
    const std::unique_ptr<IFont> captionFont = fonts.CreateFont({"sans-serif", FontHeight, FontStyle::Bold});
    if (!textFont || !captionFont)
        return std::nullopt;
    return TInWindowBox(window, *textFont, *captionFont, text, caption, buttons).Run();
}

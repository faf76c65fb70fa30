#include "platform/sdl/StartupErrorBox.hpp"

#include <SDL.h>

#include <cstdlib>
#include <exception>

#include "platform/sdl/TSdlApplication.hpp"

void ShowStartupErrorBox(const std::string& caption, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) == 0)
        return;
    // Without a system box (no helper program, no X fonts) the box is drawn in a window of its own.
    // SDL's signal handlers then turn SIGTERM and SIGINT into a quit request, which closes it.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    try {
        TSdlApplication app;
        app.SetTitle(caption);
        app.UseSystemMessageBoxes(false);
        app.MainWindow();
        app.MessageBox(text, caption, TMsgButtons::OK, TMsgIcon::Error);
    } catch (const std::exception&) {
        // No window either: standard error has said it.
    }
}

// Zarnix: the program entry. Builds the desktop platform, creates the main form and runs the
// message loop until the form closes. The game reads no command line; of the environment only
// ZARNIX_SCORE_SERVER (another score server), ZARNIX_RENDERER (forces the render device, see
// TDesktopGraphics) and what SDL and the sound output read.
#include <clocale>
#include <cstdio>
#include <exception>

#include "engine/Core/Host.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/audio/CreateAudioDevice.hpp"
#include "platform/fonts/TFreeTypeFontSystem.hpp"
#include "platform/gl/TDesktopGraphics.hpp"
#include "platform/net/TCurlHttpClient.hpp"
#include "platform/net/TXdgUrlOpener.hpp"
#include "platform/sdl/TSdlApplication.hpp"
#include "platform/sdl/TSdlClock.hpp"
#include "platform/sdl/TSdlInputSystem.hpp"

int main() {
    // Numbers in the game's files are written and read with "." whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
    try {
        TSdlClock clock;
        TSdlApplication app;
        TSdlInputSystem input;
        TDesktopGraphics graphics;
        app.SetMainWindowContext(graphics.WantsOpenGlWindow() ? TSdlWindow::TContext::OpenGl
                                                              : TSdlWindow::TContext::None);
        std::unique_ptr<IAudioDevice> audio = CreateAudioDevice();
        TFreeTypeFontSystem fonts(TFreeTypeFontSystem::ConfigBesideProgram());
        TCurlHttpClient http;
        TXdgUrlOpener urls;

        THost host;
        host.App = &app;
        host.Clock = &clock;
        host.Graphics = &graphics;
        host.Audio = audio.get();
        host.Fonts = &fonts;
        host.Input = &input;
        host.Http = &http;
        host.Urls = &urls;

        app.SetTitle("Zarnix");
        TForm1 form(host);
        form.DoCreate();
        form.DoShow();
        app.Run();
        form.DoDestroy();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarnix: %s\n", error.what());
        return 1;
    }
}

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "TDesktopReplay.hpp"
#include "engine/Core/Host.hpp"
#include "engine/Core/Platform/AudioDevice.hpp"
#include "game/replay/file/TReplay.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/audio/TOpenMptPlayer.hpp"
#include "platform/fonts/TFreeTypeFontSystem.hpp"
#include "platform/gl/TDesktopGraphics.hpp"
#include "platform/net/TCurlHttpClient.hpp"
#include "platform/net/TXdgUrlOpener.hpp"
#include "platform/sdl/TSdlApplication.hpp"
#include "platform/sdl/TSdlClock.hpp"
#include "platform/sdl/TSdlInputSystem.hpp"

// How this run of the desktop program is set up (from the command line and the folders found).
struct TProgramOptions {
    // The player's settings file; empty: "Config.cfg" in the current folder.
    std::filesystem::path SettingsFile;
    // The font stand-ins; empty: fonts.conf beside the program.
    std::filesystem::path FontsConf;
    // Full screen (true) or a window (false) for this run, whatever the settings say.
    std::optional<bool> FullScreen;
    // Ends the run normally once this many frames were presented (0: never).
    int QuitAfterFrames = 0;
    // Play without the hit, loss, points and prize cues.
    bool Classic = false;
    // A recorded game to show instead of play (TDesktopReplay).
    std::optional<TReplay> Replay;
};

// The game on the desktop, put together the one way the program and its in-process tests share:
// the SDL application and input, the desktop graphics, sound, fonts and network, and the main form
// built on them and shown. The game's pictures and sounds are read from the current directory.
//
// Lifetime: one per process, on the main thread. The constructor throws std::runtime_error when SDL
// cannot start; the form's own start-up errors go to the application's exception handler as usual.
class TDesktopProgram {
public:
    explicit TDesktopProgram(const TProgramOptions& options = {});
    ~TDesktopProgram();
    TDesktopProgram(const TDesktopProgram&) = delete;
    TDesktopProgram& operator=(const TDesktopProgram&) = delete;

    // Runs the message loop until the application terminates, then lets the form end its run.
    void Run();

    TSdlApplication& App() { return m_app; }
    TSdlInputSystem& Input() { return m_input; }
    TForm1& Form() { return *m_form; }

private:
    // First, so that it runs beside everything else the program sets up.
    std::jthread m_moduleWarmUp{TOpenMptPlayer::WarmUp};
    TSdlClock m_clock;
    TSdlApplication m_app;
    TSdlInputSystem m_input;
    TDesktopGraphics m_graphics;
    std::unique_ptr<IAudioDevice> m_audio;
    TFreeTypeFontSystem m_fonts;
    TCurlHttpClient m_http;
    TXdgUrlOpener m_urls;
    THost m_host;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TDesktopReplay> m_replay;
};

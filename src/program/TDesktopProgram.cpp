/*
 * Assembles the desktop game in a fixed order. The audio device and fonts are built in the
 * initializer list; then come the window context, the host's pointers to the platform members, and
 * the form, which is created, given its settings and shown. An optional replay and a frame-count
 * timer are added last. Run drives the application loop and then lets the form finish.
 */
#include "TDesktopProgram.hpp"

#include "platform/audio/CreateAudioDevice.hpp"
#include "platform/common/FirstFrameReport.hpp"

TDesktopProgram::TDesktopProgram(const TProgramOptions& options)
    : m_audio(CreateAudioDevice()),
      m_fonts(options.FontsConf.empty() ? TFreeTypeFontSystem::ConfigBesideProgram()
                                        : options.FontsConf.string()) {
    // The window context is set before the form is created.
    m_app.SetMainWindowContext(m_graphics.WantsOpenGlWindow() ? TSdlWindow::TContext::OpenGl
                                                              : TSdlWindow::TContext::None);
    // The host holds raw pointers to these members, so they must outlive the form.
    m_host.App = &m_app;
    m_host.Clock = &m_clock;
    m_host.Graphics = &m_graphics;
    m_host.Audio = m_audio.get();
    m_host.Fonts = &m_fonts;
    m_host.Input = &m_input;
    m_host.Http = &m_http;
    m_host.Urls = &m_urls;

    m_app.SetTitle("Zarnix");
    m_form = std::make_unique<TForm1>(m_host);
    if (!options.SettingsFile.empty())
        m_form->Settings = TSettingsStore(options.SettingsFile);
    m_form->DoCreate();
    // The run's screen mode is applied after DoCreate and before DoShow.
    if (options.FullScreen)
        m_form->UseScreenModeForThisRun(*options.FullScreen);
    m_form->UseClassicLook(options.Classic);
    m_form->DoShow();
    if (options.Replay)
        m_replay = std::make_unique<TDesktopReplay>(*m_form, m_app, *options.Replay);
    if (options.QuitAfterFrames > 0) {
        const uint64_t frames = static_cast<uint64_t>(options.QuitAfterFrames);
        // The count is checked on each timer tick, so the run ends on the first tick after the
        // frame count is reached.
        m_app.SetTimer(5, [this, frames] {
            if (FramesPresented() >= frames)
                m_app.Terminate();
        });
    }
}

// The form goes before the platform pieces it was built on.
TDesktopProgram::~TDesktopProgram() {
    // The replay holds a reference to the form, so it goes first.
    m_replay.reset();
    m_form.reset();
}

void TDesktopProgram::Run() {
    m_app.Run();
    // DoDestroy runs after the loop returns, while every platform member still exists.
    m_form->DoDestroy();
}

#include "TDesktopProgram.hpp"

#include "platform/audio/CreateAudioDevice.hpp"

TDesktopProgram::TDesktopProgram()
    : m_audio(CreateAudioDevice()), m_fonts(TFreeTypeFontSystem::ConfigBesideProgram()) {
    m_app.SetMainWindowContext(m_graphics.WantsOpenGlWindow() ? TSdlWindow::TContext::OpenGl
                                                              : TSdlWindow::TContext::None);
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
    m_form->DoCreate();
    m_form->DoShow();
}

// The form goes before the platform pieces it was built on.
TDesktopProgram::~TDesktopProgram() {
    m_form.reset();
}

void TDesktopProgram::Run() {
    m_app.Run();
    m_form->DoDestroy();
}

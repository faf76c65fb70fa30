/*
 * Plays a recorded game back in the live window. On each game step the recorded messages now due
 * are delivered, and once playback is done a single verdict line is printed. A window hook lets
 * through what the playback itself sends and swallows all other input, quitting on a key press or
 * click.
 */
#include "TDesktopReplay.hpp"

#include <iostream>

#include "engine/Core/Platform/Application.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/shell/TForm1.hpp"

// m_playback refers to m_replay, which the header declares earlier, so the moved replay is already
// in place when m_playback is built.
TDesktopReplay::TDesktopReplay(TForm1& form, IApplication& app, TReplay replay)
    : m_form(form), m_app(app), m_replay(std::move(replay)), m_playback(form, m_replay) {
    m_playback.StartGame();
    m_form.Recording->BeforeStep = [this] { BeforeStep(); };
    // The newest hook sees every message first: the replay's pass, the player's are kept away.
    m_hookId = m_app.MainWindow().AddMessageHook([this](const TWindowMessage& message) {
        if (m_playback.Delivering())
            return false;
        using K = TWindowMessage::TKind;
        const bool pressed = message.Kind == K::KeyDown || message.Kind == K::MouseDoubleClick ||
                             (message.Kind == K::MouseButton && message.Down);
        if (pressed)
            m_app.Terminate();
        return true;
    });
}

TDesktopReplay::~TDesktopReplay() {
    // Both hooks capture this, so they are removed before the members they use are destroyed.
    m_app.MainWindow().RemoveMessageHook(m_hookId);
    m_form.Recording->BeforeStep = nullptr;
}

void TDesktopReplay::BeforeStep() {
    if (m_playback.Done()) {
        if (!m_told) {
            m_told = true;
            const TReplayEnd result = m_playback.Result();
            std::cout << "replay: score=" << result.Score << " stage=" << result.Stage
                      << " steps=" << result.Steps
                      << " verdict=" << (m_playback.Same() ? "same" : "different") << std::endl;
        }
        return;
    }
    m_playback.DeliverDue();
}

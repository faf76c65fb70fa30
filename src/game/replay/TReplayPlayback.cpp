#include "game/replay/TReplayPlayback.hpp"

#include <exception>

#include "engine/Core/Platform/Application.hpp"
#include "game/enemies/StageSetup.hpp"
#include "game/replay/StartValues.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

TReplayPlayback::TReplayPlayback(TForm1& form, const TReplay& replay) : m_form(form), m_replay(replay) {}

void TReplayPlayback::StartGame() {
    // The logo ends the way it always does, and the main menu's start button is pressed.
    m_form.LeaveState(Game.GameState);
    m_form.EnterState(TGameState::MainMenu);
    m_form.Recording->WriteAtGameOver = false;
    RestoreNewGameValues(m_form, m_replay.Start);
    m_form.NewGame();
    // A game started at a later stage (the headless driver's --play) had the set-ups of the stages
    // before it run here; for the first stage this does nothing.
    SetupStagesBefore(m_replay.Start.Stage);
    RestoreFirstStepValues(m_replay.Start);
}

void TReplayPlayback::DeliverDue() {
    IApplication& app = *m_form.Host().App;
    const TGameRecording& recording = *m_form.Recording;
    while (m_next < m_replay.Messages.size() && recording.Active() &&
           m_replay.Messages[m_next].Step <= recording.Steps()) {
        const TWindowMessage& message = m_replay.Messages[m_next++].Message;
        // As the message loop does: a handler's exception ends that message, and the game goes on.
        m_delivering = true;
        try {
            app.MainWindow().SendMessage(message);
        } catch (const std::exception& error) {
            app.HandleException(error);
        }
        m_delivering = false;
    }
}

bool TReplayPlayback::Done() const {
    const TGameRecording& recording = *m_form.Recording;
    return !recording.Active() || recording.Steps() >= m_replay.End.Steps;
}

TReplayEnd TReplayPlayback::Result() const {
    const TGameRecording& recording = *m_form.Recording;
    if (recording.Active())
        return {TReplayEndKind::Stopped, Game.Score, Game.Stage, recording.Steps()};
    if (recording.LastReplay())
        return recording.LastReplay()->End;
    // A game too long to record: nothing to compare with.
    return {TReplayEndKind::Stopped, Game.Score, Game.Stage, 0};
}

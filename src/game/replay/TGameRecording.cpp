/*
 * Records a game as a TReplay. Begin captures the start values and installs a window message hook
 * that appends each message with the current step count. StepStarting and StepDone bracket each
 * game-timer step, counting it and capturing the first-step values once. Finish removes the hook,
 * stamps the end and keeps the replay as m_last unless it overflowed. The hook returns false, so
 * every message still reaches its handlers.
 */
#include "game/replay/TGameRecording.hpp"

#include <iostream>
#include <string>

#include "engine/Core/Platform/Application.hpp"
#include "game/replay/StartValues.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/replay/file/RulesVersion.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/ReplaceFile.hpp"

TGameRecording::TGameRecording(IWindow& window) : m_window(window) {}

TGameRecording::~TGameRecording() {
    if (m_hookId != 0)
        m_window.RemoveMessageHook(m_hookId);
}

void TGameRecording::Begin(TForm1& form) {
    if (m_hookId != 0)
        m_window.RemoveMessageHook(m_hookId);
    TReplay fresh;
    fresh.RulesVersion = std::string(kRulesVersion);
    CaptureNewGameValues(form, fresh.Start);
    m_replay = std::move(fresh);
    m_active = true;
    m_inStep = false;
    m_firstStepSeen = false;
    m_overflow = false;
    m_steps = 0;
    // The newest hook runs first, so this one sees every message before any handler can take it.
    m_hookId = m_window.AddMessageHook([this](const TWindowMessage& message) {
        Record(message);
        return false;
    });
}

void TGameRecording::Record(const TWindowMessage& message) {
    if (!m_active || m_overflow)
        return;
    // Once the cap is reached, every later message is skipped and Finish throws the whole replay
    // away rather than keep a shortened one.
    if (m_replay.Messages.size() >= kMaxReplayMessages) {
        m_overflow = true;
        return;
    }
    m_replay.Messages.push_back({m_steps, message});
}

void TGameRecording::StepStarting() {
    if (BeforeStep)
        BeforeStep();
    m_inStep = true;
    if (m_active && !m_firstStepSeen) {
        m_firstStepSeen = true;
        CaptureFirstStepValues(m_replay.Start);
    }
}

void TGameRecording::StepDone() {
    m_inStep = false;
    if (m_active)
        ++m_steps;
}

void TGameRecording::Finish(TReplayEndKind kind) {
    if (!m_active)
        return;
    m_active = false;
    if (m_hookId != 0)
        m_window.RemoveMessageHook(m_hookId);
    m_hookId = 0;
    // A Finish from inside a step counts that step: 99 steps done plus the running one gives 100.
    const uint64_t steps = m_steps + (m_inStep ? 1 : 0);
    m_replay.End = {kind, Game.Score, Game.Stage, steps};
    if (m_overflow || steps > kMaxReplaySteps) {
        std::cerr << "Zarnix: the game was too long for a replay\n";
        m_last.reset();
        return;
    }
    m_last = std::move(m_replay);
    m_replay = TReplay{};
}

void TGameRecording::FinishAtGameOver(const std::filesystem::path& settingsFile) {
    if (!m_active)
        return;
    Finish(TReplayEndKind::GameOver);
    if (!m_last || !WriteAtGameOver)
        return;
    const std::string bytes = EncodeReplay(*m_last);
    const std::filesystem::path file = LastGameReplayFile(settingsFile);
    std::string error;
    // The encoded size is checked on its own, since a replay within the message and step caps can
    // still exceed the file cap.
    if (bytes.size() > kMaxReplayBytes) {
        std::cerr << "Zarnix: the game was too long for a replay\n";
    } else if (!ReplaceFile(file, bytes, error)) {
        std::cerr << "Zarnix: cannot write " << file.string() << ": " << error << '\n';
    }
}

std::filesystem::path LastGameReplayFile(const std::filesystem::path& settingsFile) {
    return settingsFile.parent_path() / "last-game.zreplay";
}

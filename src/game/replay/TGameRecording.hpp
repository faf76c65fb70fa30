#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "game/replay/file/TReplay.hpp"

class IWindow;
class TForm1;

// Records the game being played as a replay: from Begin (the top of NewGame) to Finish (game over or
// leaving the game) a message hook keeps every window message with the number of game-timer steps
// done before it. The hook handles nothing and the recording draws nothing from Random and writes
// nothing the rules read, so a recorded game plays exactly as an unrecorded one.
//
// Lifetime: the window must outlive the recording.
class TGameRecording {
public:
    explicit TGameRecording(IWindow& window);
    ~TGameRecording();
    TGameRecording(const TGameRecording&) = delete;
    TGameRecording& operator=(const TGameRecording&) = delete;

    // Starts a recording (dropping one still running) with the generator's state and the values a
    // new game does not reset.
    void Begin(TForm1& form);
    // Around every game-timer step, recording or not (TRecordedStep does both).
    void StepStarting();
    void StepDone();
    // Ends the recording with the game's score and stage; the step running now, if any, counts. The
    // replay is kept as LastReplay. Does nothing when no recording runs.
    void Finish(TReplayEndKind kind);
    // Finish at game over, then the replay written as "last-game.zreplay" beside the settings file,
    // through a temporary file (ReplaceFile). A failure is said on standard error; the game goes on.
    void FinishAtGameOver(const std::filesystem::path& settingsFile);

    bool Active() const { return m_active; }
    // Game-timer steps done since Begin (0 when no recording ran).
    uint64_t Steps() const { return m_steps; }
    // The replay of the last game that finished; none before.
    const std::optional<TReplay>& LastReplay() const { return m_last; }
    // Whether FinishAtGameOver writes its file: a game played back from a replay leaves the player's
    // own replay alone.
    bool WriteAtGameOver = true;
    // Called first in every game-timer step, recording or not: a replay shown in the game's own
    // window hands the game the messages due before the step from here.
    std::function<void()> BeforeStep;

private:
    void Record(const TWindowMessage& message);

    IWindow& m_window;
    int m_hookId = 0;
    bool m_active = false;
    bool m_inStep = false;
    bool m_firstStepSeen = false;
    // More messages or steps than a replay file may hold: the game goes on, its replay is not kept.
    bool m_overflow = false;
    uint64_t m_steps = 0;
    TReplay m_replay;
    std::optional<TReplay> m_last;
};

// One game-timer step as the recording counts it, also when the step ends in an exception.
class TRecordedStep {
public:
    explicit TRecordedStep(TGameRecording& recording) : m_recording(recording) { m_recording.StepStarting(); }
    ~TRecordedStep() { m_recording.StepDone(); }
    TRecordedStep(const TRecordedStep&) = delete;
    TRecordedStep& operator=(const TRecordedStep&) = delete;

private:
    TGameRecording& m_recording;
};

// "last-game.zreplay" in the folder of the settings file.
std::filesystem::path LastGameReplayFile(const std::filesystem::path& settingsFile);

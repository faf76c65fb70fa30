#pragma once

#include <cstddef>

#include "game/replay/file/TReplay.hpp"

class TForm1;

// Plays a replay in a running form: starts a new game exactly as the recording did (the generator and
// the carried values put back), then before each game-timer step hands the window the messages the
// recording received before that step, until the game ends or reaches the recorded step count. The
// form's own recording counts the steps and records the game played back, whose end is the result.
//
// Lifetime: the form and the replay must outlive the playback. Only the replay's messages may reach
// the window while it runs; the caller keeps any other input away.
class TReplayPlayback {
public:
    TReplayPlayback(TForm1& form, const TReplay& replay);

    // From the form as start-up left it (the logo) to the new game, its first step not yet run.
    void StartGame();
    // Sends the messages due before the next step. Call before every turn of the message loop.
    void DeliverDue();
    // The game ended, or ran as many steps as the recording.
    bool Done() const;
    // How the game played back ended (Stopped with the score and stage of now while it runs on).
    TReplayEnd Result() const;
    // Result() equals the recorded end.
    bool Same() const { return Result() == m_replay.End; }
    // True while DeliverDue is handing the window a message of the replay: a hook that keeps other
    // input away lets these through.
    bool Delivering() const { return m_delivering; }

private:
    TForm1& m_form;
    const TReplay& m_replay;
    size_t m_next = 0;
    bool m_delivering = false;
};

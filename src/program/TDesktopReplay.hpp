#pragma once

#include "game/replay/TReplayPlayback.hpp"
#include "game/replay/file/TReplay.hpp"

class IApplication;
class TForm1;

// A replay shown in the game's window with its pictures and sound (zarnix --replay FILE): the game
// starts as the recording did and receives the recorded messages at their steps. The player's own
// input never reaches the game; a key press or a click ends the run. When the game played back
// ends, the verdict line of the headless driver's --replay goes to standard output.
//
// Lifetime: made after the form was shown, while it still shows its logo; the form and the
// application must outlive it.
class TDesktopReplay {
public:
    TDesktopReplay(TForm1& form, IApplication& app, TReplay replay);
    ~TDesktopReplay();
    TDesktopReplay(const TDesktopReplay&) = delete;
    TDesktopReplay& operator=(const TDesktopReplay&) = delete;

private:
    void BeforeStep();

    TForm1& m_form;
    IApplication& m_app;
    TReplay m_replay;
    TReplayPlayback m_playback;
    int m_hookId = 0;
    bool m_told = false;
};

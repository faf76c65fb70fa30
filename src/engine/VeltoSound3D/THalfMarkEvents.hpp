#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The two manual-reset events a music stream sets when its play position reaches a half mark
// (0: the start of the buffer, 1: its middle), and the refill thread waits for. Set is called on the
// mixing thread, the rest on the refill thread and the main thread.
class THalfMarkEvents {
public:
    // event in 0 .. 1; it stays set until Reset.
    void Set(int event);
    void Reset(int event);
    // Waits up to timeout for either event or a Wake. Returns the lowest set event, or -1 on a timeout
    // or a wake (a message to the thread).
    int Wait(std::chrono::milliseconds timeout);
    // Ends the current or next Wait early (the thread is asked to end).
    void Wake();

private:
    int FirstSet() const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set[2] = {false, false};
    bool m_wake = false;
};

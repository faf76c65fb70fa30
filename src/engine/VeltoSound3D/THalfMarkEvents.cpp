/*
 * Guards two set flags and a wake flag with one mutex. The setters change the flags under the lock
 * and notify after releasing it, and Wait sleeps on the condition variable until a flag changes.
 */
#include "engine/VeltoSound3D/THalfMarkEvents.hpp"

#include <cassert>

void THalfMarkEvents::Set(int event) {
    assert(event == 0 || event == 1);
    {
        std::lock_guard lock(m_mutex);
        m_set[event] = true;
    }
    m_changed.notify_all();
}

void THalfMarkEvents::Reset(int event) {
    assert(event == 0 || event == 1);
    std::lock_guard lock(m_mutex);
    m_set[event] = false;
}

int THalfMarkEvents::Wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, timeout, [this] { return m_wake || FirstSet() >= 0; });
    // A wake takes priority over set events and is consumed, so each Wake ends one Wait. Set
    // events stay set until Reset.
    if (m_wake) {
        m_wake = false;
        return -1;
    }
    return FirstSet();
}

void THalfMarkEvents::Wake() {
    {
        std::lock_guard lock(m_mutex);
        m_wake = true;
    }
    m_changed.notify_all();
}

int THalfMarkEvents::FirstSet() const {
    if (m_set[0])
        return 0;
    if (m_set[1])
        return 1;
    return -1;
}

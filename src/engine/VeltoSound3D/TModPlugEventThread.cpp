/*
 * Runs a service routine on its own thread. Suspend and terminate flags share one mutex, and the
 * loop checks them before each call.
 */
#include "engine/VeltoSound3D/TModPlugEventThread.hpp"

TModPlugEventThread::TModPlugEventThread(std::function<void()> service)
    : m_service(std::move(service)), m_thread([this] { Execute(); }) {}

TModPlugEventThread::~TModPlugEventThread() {
    Terminate();
    WaitFor();
}

void TModPlugEventThread::Resume() {
    {
        std::lock_guard lock(m_mutex);
        m_suspended = false;
    }
    m_changed.notify_all();
}

void TModPlugEventThread::Suspend() {
    std::lock_guard lock(m_mutex);
    m_suspended = true;
}

void TModPlugEventThread::Terminate() {
    {
        std::lock_guard lock(m_mutex);
        m_terminated = true;
    }
    m_changed.notify_all();
}

void TModPlugEventThread::WaitFor() {
    if (m_thread.joinable())
        m_thread.join();
}

void TModPlugEventThread::Execute() {
    if (!m_service)
        return;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_terminated || !m_suspended; });
            if (m_terminated)
                return;
        }
        // The routine is called outside the lock, so it may itself call Suspend, as Stop does from
        // a refill.
        m_service();
    }
}

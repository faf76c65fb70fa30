#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The refill thread of one music module. Execute runs the service routine over and over until the
// thread is told to end; without a service routine it ends at once. The thread starts paused:
// servicing runs only between Resume and Suspend. Suspend takes effect between two service calls,
// never inside one, so the routine is never frozen while it holds a lock.
class TModPlugEventThread {
public:
    explicit TModPlugEventThread(std::function<void()> service);
    // Tells the thread to end and waits for it.
    ~TModPlugEventThread();
    TModPlugEventThread(const TModPlugEventThread&) = delete;
    TModPlugEventThread& operator=(const TModPlugEventThread&) = delete;

    // Safe from any thread, including the thread itself.
    void Resume();
    void Suspend();
    // Asks the thread to end after the current service call.
    void Terminate();
    // Waits until the thread has ended; call Terminate first. Not from the thread itself.
    void WaitFor();

private:
    void Execute();

    std::function<void()> m_service;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_suspended = true;
    bool m_terminated = false;
    std::thread m_thread;
};

/*
 * Shares a frame's bands between the worker threads and the calling thread. Run publishes the job
 * under the mutex and wakes the workers. Each thread claims the next band through m_next, runs it
 * unlocked, and counts it in m_finished. Run waits on m_done until every band is counted.
 */
#include "platform/software/TBandWorkers.hpp"

TBandWorkers::TBandWorkers(int threads) {
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { WorkerLoop(); });
}

TBandWorkers::~TBandWorkers() {
    {
        const std::lock_guard lock(m_mutex);
        // Setting the flag under the lock means a worker between its predicate check and its wait
        // cannot miss the wake.
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void TBandWorkers::Run(int count, const std::function<void(int)>& job) {
    if (count <= 0)
        return;
    std::unique_lock lock(m_mutex);
    m_job = &job;
    m_count = count;
    m_next = 0;
    m_finished = 0;
    // With one band the caller takes it itself, so waking the workers would gain nothing.
    if (count > 1)
        m_wake.notify_all();
    TakeBands(lock);
    m_done.wait(lock, [this] { return m_finished == m_count; });
    // m_job points at the caller's job, which lives only until Run returns.
    m_job = nullptr;
}

void TBandWorkers::TakeBands(std::unique_lock<std::mutex>& lock) {
    while (m_next < m_count) {
        const int band = m_next++;
        const std::function<void(int)>& job = *m_job;
        // Bands run unlocked so that other threads can claim bands meanwhile.
        lock.unlock();
        job(band);
        lock.lock();
        if (++m_finished == m_count)
            m_done.notify_all();
    }
}

void TBandWorkers::WorkerLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_next < m_count; });
        if (m_stop)
            return;
        TakeBands(lock);
    }
}

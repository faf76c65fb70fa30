#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that share the bands of a frame with the calling thread. Run hands out the bands one
// at a time, the caller takes them as well, and it returns once every band is done; between runs the
// threads sleep. Run is called from one thread at a time (the device's).
class TBandWorkers {
public:
    // threads: how many threads to start besides the caller's (0: the caller does everything).
    explicit TBandWorkers(int threads);
    ~TBandWorkers();
    TBandWorkers(const TBandWorkers&) = delete;
    TBandWorkers& operator=(const TBandWorkers&) = delete;

    // The threads a run uses, the caller's included.
    int Threads() const { return static_cast<int>(m_threads.size()) + 1; }

    // Calls job(band) for every band 0 .. count - 1, on any of the threads; the calls for different
    // bands must not disturb each other.
    void Run(int count, const std::function<void(int band)>& job);

private:
    void WorkerLoop();
    // Takes bands of the current run until none is left; the lock is held on entry and on return.
    void TakeBands(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_job = nullptr;
    int m_count = 0;
    int m_next = 0;
    int m_finished = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

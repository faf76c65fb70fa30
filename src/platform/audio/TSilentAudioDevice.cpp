#include "platform/audio/TSilentAudioDevice.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

TSilentAudioDevice::TSilentAudioDevice(int32_t outputRate)
    : TMixingAudioDevice(outputRate), m_thread([this] { Run(); }) {}

TSilentAudioDevice::~TSilentAudioDevice() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

// Every 10 ms, mix as many frames as the clock says have passed since the start. After a stall
// (a suspended machine) at most a quarter second is caught up, like a sound card that underran.
void TSilentAudioDevice::Run() {
    using Clock = std::chrono::steady_clock;
    const int32_t rate = m_mixer.OutputRate();
    const int64_t maxCatchUp = rate / 4;
    std::vector<float> scratch;
    auto start = Clock::now();
    int64_t mixed = 0;
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_quit; })) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        int64_t due = static_cast<int64_t>(seconds * rate) - mixed;
        if (due > maxCatchUp) {
            mixed += due - maxCatchUp;
            due = maxCatchUp;
        }
        if (due <= 0)
            continue;
        scratch.resize(2 * static_cast<size_t>(due));
        m_mixer.Mix(scratch.data(), static_cast<int>(due));
        mixed += due;
    }
}

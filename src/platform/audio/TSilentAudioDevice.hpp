#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/audio/TMixingAudioDevice.hpp"

// The output of a machine without sound: a thread mixes and drops the sound at the real rate, so
// voices end, streams advance and their refills come exactly as they would with a sound card.
class TSilentAudioDevice : public TMixingAudioDevice {
public:
    explicit TSilentAudioDevice(int32_t outputRate = 44100);
    ~TSilentAudioDevice() override;

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    std::thread m_thread;
};

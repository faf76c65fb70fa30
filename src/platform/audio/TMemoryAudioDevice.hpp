#pragma once

#include <vector>

#include "platform/audio/TMixingAudioDevice.hpp"

// An audio device whose output is pulled by hand (tests, benchmarks): nothing plays until Render
// asks for the next frames, so a test captures exactly what the mixer made.
class TMemoryAudioDevice : public TMixingAudioDevice {
public:
    explicit TMemoryAudioDevice(int32_t outputRate = 44100) : TMixingAudioDevice(outputRate) {}

    // Mixes the next frames and returns them as interleaved stereo floats (1.0 = full scale).
    std::vector<float> Render(int frames) { return Render(frames, false); }
    // The same for streams kept filled by refill threads: those work in real time while here time
    // runs as fast as the caller asks, so after each stream mark reached, mixing waits (up to one
    // second) for a write into a stream (the refill the mark asked for) before it goes on.
    std::vector<float> RenderWaitingForRefills(int frames) { return Render(frames, true); }

    // Makes OpenModuleLibrary fail, as on a machine without a module player.
    void SetModuleLibraryAvailable(bool available) { m_moduleLibraryAvailable = available; }
    [[nodiscard]] bool OpenModuleLibrary() override;

private:
    std::vector<float> Render(int frames, bool waitForRefills);

    bool m_moduleLibraryAvailable = true;
};

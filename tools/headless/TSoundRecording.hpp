#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class TMemoryAudioDevice;

// The game's sound as a headless run hears it: after every frame the device mixes that frame's share
// of game time (1/framesPerSecond s), so the recording depends on the frames alone, never on how fast
// the machine runs them. Kept as 16-bit stereo, as a sound card gets it. The device must outlive the
// recording.
class TSoundRecording {
public:
    TSoundRecording(TMemoryAudioDevice& device, int framesPerSecond);

    // Mixes the sound of the next frame of game time and keeps it.
    void MixFrame();
    int32_t Rate() const { return m_rate; }
    // Interleaved left, right.
    const std::vector<int16_t>& Samples() const { return m_samples; }
    // Writes a PCM wave file; false when the file cannot be written.
    [[nodiscard]] bool Write(const std::filesystem::path& file) const;

private:
    TMemoryAudioDevice& m_device;
    const int32_t m_rate;
    const int m_framesPerSecond;
    int64_t m_frames = 0;
    std::vector<int16_t> m_samples;
};

#include "TSoundRecording.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/TMemoryAudioDevice.hpp"

namespace {

void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

TSoundRecording::TSoundRecording(TMemoryAudioDevice& device, int framesPerSecond)
    : m_device(device), m_rate(device.OutputRate()), m_framesPerSecond(framesPerSecond) {}

// A frame's share of output frames is rarely whole (44100 / 120 = 367.5); counting from the start
// keeps the total exact, so the recording never drifts from game time.
void TSoundRecording::MixFrame() {
    ++m_frames;
    const int64_t due = m_frames * m_rate / m_framesPerSecond;
    const int64_t have = static_cast<int64_t>(m_samples.size() / 2);
    const std::vector<float> mixed = m_device.RenderWaitingForRefills(static_cast<int>(due - have));
    // The same conversion as the sound card's: clamp to full scale, round to 16 bits.
    for (float v : mixed)
        m_samples.push_back(static_cast<int16_t>(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
}

bool TSoundRecording::Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = static_cast<uint32_t>(m_samples.size() * 2);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 2, 2);  // stereo
    PutLe(out, static_cast<uint32_t>(m_rate), 4);
    PutLe(out, static_cast<uint32_t>(m_rate) * 4, 4);
    PutLe(out, 4, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (int16_t s : m_samples)
        PutLe(out, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(out);
}

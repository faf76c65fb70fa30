/*
 * A device whose output is mixed on demand, in chunks of ChunkFrames, into one interleaved stereo
 * buffer. In the waiting mode, after each chunk it polls the mixer's stream-write count until
 * every mark the chunk reached has had a write.
 */
#include "platform/audio/TMemoryAudioDevice.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Small enough that a refill lands long before the cursor reaches the refilled half.
constexpr int ChunkFrames = 256;

}  // namespace

std::vector<float> TMemoryAudioDevice::Render(int frames, bool waitForRefills) {
    std::vector<float> out(2 * static_cast<size_t>(std::max(0, frames)));
    for (int done = 0; done < frames; done += ChunkFrames) {
        const uint64_t writesBefore = m_mixer.StreamWrites();
        const int reached = m_mixer.Mix(out.data() + 2 * done, std::min(ChunkFrames, frames - done));
        // The deadline is set again for each chunk, so a refill that never comes costs at most a
        // second per chunk, not a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (waitForRefills && reached > 0 && m_mixer.StreamWrites() < writesBefore + reached &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    return out;
}

bool TMemoryAudioDevice::OpenModuleLibrary() {
    // When switched off, the base's OpenModuleLibrary is never called.
    return m_moduleLibraryAvailable && TMixingAudioDevice::OpenModuleLibrary();
}

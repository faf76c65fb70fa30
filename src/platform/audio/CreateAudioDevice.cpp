#include "platform/audio/CreateAudioDevice.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/TSdlAudioDevice.hpp"
#include "platform/audio/TSilentAudioDevice.hpp"

namespace {

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// Whether any sound output could possibly open: a chosen SDL driver, a sound server's socket or
// sound card nodes. Without any, SDL's attempts would only fill stderr with the sound libraries'
// complaints before failing, so they are not made.
bool SoundOutputMayExist() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER"))
        return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::string dir = runtime;
        if (Exists(dir + "/pulse/native") || Exists(dir + "/pipewire-0"))
            return true;
    }
    return Exists("/dev/snd");
}

}  // namespace

std::unique_ptr<IAudioDevice> CreateAudioDevice() {
    if (SoundOutputMayExist()) {
        if (auto device = TSdlAudioDevice::Open())
            return device;
    }
    return std::make_unique<TSilentAudioDevice>();
}

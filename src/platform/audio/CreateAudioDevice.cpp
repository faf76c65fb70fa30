#include "platform/audio/CreateAudioDevice.hpp"

#include "platform/audio/TSdlAudioDevice.hpp"
#include "platform/audio/TSilentAudioDevice.hpp"

std::unique_ptr<IAudioDevice> CreateAudioDevice() {
    if (auto device = TSdlAudioDevice::Open())
        return device;
    return std::make_unique<TSilentAudioDevice>();
}

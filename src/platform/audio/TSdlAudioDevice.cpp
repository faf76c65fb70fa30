/*
 * Opens SDL's default output as a mixing device at a fixed rate: Open sets up the audio subsystem
 * and the device, then unpauses it, and from then on SDL's callback pulls each block from the
 * mixer and converts it to 16-bit samples.
 */
#include "platform/audio/TSdlAudioDevice.hpp"

#include <algorithm>
#include <cmath>

// The output format is fixed at 44.1 kHz 16-bit stereo; SDL converts to whatever the card wants.
std::unique_ptr<TSdlAudioDevice> TSdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // The device must exist before opening, since its address is the callback's userdata.
    std::unique_ptr<TSdlAudioDevice> device(new TSdlAudioDevice(OutputRate));
    SDL_AudioSpec want{};
    want.freq = OutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &TSdlAudioDevice::Callback;
    want.userdata = device.get();
    // With no obtained spec, SDL converts to the card's format itself, so the callback always gets
    // the wanted format.
    device->m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    // The destructor quits the audio subsystem again.
    if (device->m_device == 0)
        return nullptr;
    SDL_PauseAudioDevice(device->m_device, 0);
    return device;
}

TSdlAudioDevice::TSdlAudioDevice(int32_t rate) : TMixingAudioDevice(rate) {}

TSdlAudioDevice::~TSdlAudioDevice() {
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TSdlAudioDevice::Callback(void* self, Uint8* stream, int len) {
    auto& device = *static_cast<TSdlAudioDevice*>(self);
    // Four bytes per frame: two 16-bit channels.
    const int frames = len / 4;
    device.m_scratch.resize(2 * static_cast<size_t>(frames));
    device.m_mixer.Mix(device.m_scratch.data(), frames);
    auto* out = reinterpret_cast<int16_t*>(stream);
    for (size_t i = 0; i < device.m_scratch.size(); ++i) {
        // Clamping to [-1, 1] before scaling by 32767 keeps every converted value within int16.
        const float v = std::clamp(device.m_scratch[i], -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
    }
}

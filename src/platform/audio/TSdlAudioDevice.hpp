#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/audio/TMixingAudioDevice.hpp"

// The sound card through SDL's audio output: SDL's callback pulls the mixer's sound.
class TSdlAudioDevice : public TMixingAudioDevice {
public:
    static constexpr int32_t OutputRate = 44100;

    // Opens the default output. nullptr when SDL has no working audio output; nothing is left open
    // then.
    static std::unique_ptr<TSdlAudioDevice> Open();
    ~TSdlAudioDevice() override;

private:
    explicit TSdlAudioDevice(int32_t rate);
    static void Callback(void* self, Uint8* stream, int len);

    SDL_AudioDeviceID m_device = 0;
    std::vector<float> m_scratch;
};

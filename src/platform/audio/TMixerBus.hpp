#pragma once

#include "engine/Core/Platform/AudioDevice.hpp"
#include "platform/audio/TMixer.hpp"

// A bus of a mixer, removed (with everything sounding on it) when destroyed. The mixer must
// outlive it.
class TMixerBus : public IAudioBus {
public:
    TMixerBus(TMixer& mixer, TAudioBusKind kind);
    ~TMixerBus() override;
    TMixerBus(const TMixerBus&) = delete;
    TMixerBus& operator=(const TMixerBus&) = delete;

    void SetVolume(int32_t hundredthsOfDb) override;
    void SetFrequency(int32_t hz) override;
    void SetPosition(float x, float y, float z) override;
    void SetListenerPosition(float x, float y, float z) override;
    using IAudioBus::Play;
    // sample must be a TWaveSample of the same mixer.
    void Play(IAudioSample& sample, float pan) override;

private:
    TMixer& m_mixer;
    TMixer::TBus* m_bus;
};

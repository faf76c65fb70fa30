/*
 * Adapts one mixer bus to IAudioBus: the constructor takes a bus from the mixer, the destructor
 * removes it along with its voices, and each setter forwards to the mixer.
 */
#include "platform/audio/TMixerBus.hpp"

#include "platform/audio/TWaveSample.hpp"

TMixerBus::TMixerBus(TMixer& mixer, TAudioBusKind kind) : m_mixer(mixer), m_bus(mixer.AddBus(kind)) {}

TMixerBus::~TMixerBus() {
    m_mixer.RemoveBus(m_bus);
}

void TMixerBus::SetVolume(int32_t hundredthsOfDb) {
    m_mixer.SetBusVolume(m_bus, hundredthsOfDb);
}

void TMixerBus::SetFrequency(int32_t hz) {
    m_mixer.SetBusFrequency(m_bus, hz);
}

void TMixerBus::SetPosition(float x, float y, float z) {
    m_mixer.SetBusPosition(m_bus, x, y, z);
}

void TMixerBus::SetListenerPosition(float x, float y, float z) {
    m_mixer.SetBusListener(m_bus, x, y, z);
}

void TMixerBus::Play(IAudioSample& sample, float pan) {
    // The cast holds only for a TWaveSample; its shared data and repeat count start a new voice.
    auto& wave = static_cast<TWaveSample&>(sample);
    m_mixer.StartVoice(m_bus, wave.Data(), wave.Repeats(), pan);
}

#include "platform/audio/TMixingAudioDevice.hpp"

#include <libopenmpt/libopenmpt.h>

#include <cassert>

#include "platform/audio/TMixerBus.hpp"
#include "platform/audio/TMixerStream.hpp"
#include "platform/audio/TOpenMptPlayer.hpp"
#include "platform/audio/TWaveSample.hpp"

// Every bus mixes in stereo whatever its channel count; channels limit nothing here.
std::unique_ptr<IAudioBus> TMixingAudioDevice::CreateBus(TAudioBusKind kind, int32_t channels) {
    if (channels <= 0)
        return nullptr;
    return std::make_unique<TMixerBus>(m_mixer, kind);
}

std::unique_ptr<IAudioSample> TMixingAudioDevice::LoadWave(const std::string& path) {
    return TWaveSample::Load(m_mixer, path);
}

std::unique_ptr<IAudioStream> TMixingAudioDevice::CreateStream(const TStreamFormat& format, uint32_t bytes) {
    // The mixer plays 16-bit stereo streams only, in whole frames.
    if (format.Channels != 2 || format.Bits != 16 || format.Rate <= 0 || bytes == 0 || bytes % 4 != 0) {
        return nullptr;
    }
    return std::make_unique<TMixerStream>(m_mixer, format.Rate, bytes);
}

// libopenmpt is linked in; "opening" it checks that the library answers.
bool TMixingAudioDevice::OpenModuleLibrary() {
    m_moduleLibraryOpen = openmpt_get_library_version() != 0;
    return m_moduleLibraryOpen;
}

void TMixingAudioDevice::CloseModuleLibrary() {
    m_moduleLibraryOpen = false;
}

std::unique_ptr<IModulePlayer> TMixingAudioDevice::CreateModulePlayer() {
    assert(m_moduleLibraryOpen);
    return std::make_unique<TOpenMptPlayer>();
}

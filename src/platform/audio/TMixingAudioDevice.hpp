#pragma once

#include "engine/Core/Platform/AudioDevice.hpp"
#include "platform/audio/TMixer.hpp"

// An audio device built on our own mixer; the derived classes decide where the mixed sound goes
// (sound card, nowhere at the real rate, or a test's buffer).
class TMixingAudioDevice : public IAudioDevice {
public:
    explicit TMixingAudioDevice(int32_t outputRate) : m_mixer(outputRate) {}

    std::unique_ptr<IAudioBus> CreateBus(TAudioBusKind kind, int32_t channels) override;
    std::unique_ptr<IAudioSample> LoadWave(const std::string& path) override;
    std::unique_ptr<IAudioStream> CreateStream(const TStreamFormat& format, uint32_t bytes) override;
    [[nodiscard]] bool OpenModuleLibrary() override;
    void CloseModuleLibrary() override;
    std::unique_ptr<IModulePlayer> CreateModulePlayer() override;

    bool ModuleLibraryOpen() const { return m_moduleLibraryOpen; }
    // Frames per second of the mixed output.
    int32_t OutputRate() const { return m_mixer.OutputRate(); }

protected:
    TMixer m_mixer;
    bool m_moduleLibraryOpen = false;
};

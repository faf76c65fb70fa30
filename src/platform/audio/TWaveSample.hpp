#pragma once

#include <memory>
#include <string>

#include "engine/Core/Platform/AudioDevice.hpp"
#include "platform/audio/TMixer.hpp"

struct SDL_RWops;

// A decoded wave file played through a mixer. The mixer must outlive it.
class TWaveSample : public IAudioSample {
public:
    // Decodes any wave file SDL reads into float stereo at the file's own rate; nullptr on failure.
    // A file whose data holds no whole frame gives a sample that plays as silence.
    static std::unique_ptr<TWaveSample> Load(TMixer& mixer, const std::string& path);
    // The same for a wave file in memory.
    static std::unique_ptr<TWaveSample> LoadFromMemory(TMixer& mixer, const uint8_t* data, size_t size);
    TWaveSample(TMixer& mixer, std::shared_ptr<const TSampleData> data);
    ~TWaveSample() override;

    void SetRepeats(uint32_t repeats) override { m_repeats = repeats; }
    bool IsPlaying() const override;
    void Stop() override;

    uint32_t Repeats() const { return m_repeats; }
    const std::shared_ptr<const TSampleData>& Data() const { return m_data; }

private:
    // Reads and closes file (which may be nullptr).
    static std::unique_ptr<TWaveSample> Decode(TMixer& mixer, SDL_RWops* file);

    TMixer& m_mixer;
    std::shared_ptr<const TSampleData> m_data;
    uint32_t m_repeats = 0;
};

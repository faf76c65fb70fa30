#pragma once

#include <memory>
#include <string>

#include "engine/Core/Platform/AudioDevice.hpp"
#include "platform/audio/TMixer.hpp"

// A decoded wave file played through a mixer. The mixer must outlive it.
class TWaveSample : public IAudioSample {
public:
    // Decodes any wave file SDL reads into float stereo at the file's own rate; nullptr on failure.
    static std::unique_ptr<TWaveSample> Load(TMixer& mixer, const std::string& path);
    TWaveSample(TMixer& mixer, std::shared_ptr<const TSampleData> data);
    ~TWaveSample() override;

    void SetRepeats(uint32_t repeats) override { m_repeats = repeats; }
    bool IsPlaying() const override;
    void Stop() override;

    uint32_t Repeats() const { return m_repeats; }
    const std::shared_ptr<const TSampleData>& Data() const { return m_data; }

private:
    TMixer& m_mixer;
    std::shared_ptr<const TSampleData> m_data;
    uint32_t m_repeats = 0;
};

#include "platform/audio/TWaveSample.hpp"

#include <SDL.h>

#include <cstring>

std::unique_ptr<TWaveSample> TWaveSample::Load(TMixer& mixer, const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* raw = nullptr;
    Uint32 rawBytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &raw, &rawBytes))
        return nullptr;

    // Convert to float stereo at the file's rate; the mixer resamples while it plays, because the
    // rate a sound is played at changes with its bus.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, spec.freq) < 0) {
        SDL_FreeWAV(raw);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(rawBytes) * cvt.len_mult);
    std::memcpy(work.data(), raw, rawBytes);
    SDL_FreeWAV(raw);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(rawBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return nullptr;
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;

    auto data = std::make_shared<TSampleData>();
    data->Rate = spec.freq;
    data->Frames.resize(static_cast<size_t>(bytes) / sizeof(float) / 2 * 2);
    std::memcpy(data->Frames.data(), work.data(), data->Frames.size() * sizeof(float));
    return std::make_unique<TWaveSample>(mixer, std::move(data));
}

TWaveSample::TWaveSample(TMixer& mixer, std::shared_ptr<const TSampleData> data)
    : m_mixer(mixer), m_data(std::move(data)) {}

TWaveSample::~TWaveSample() {
    Stop();
}

bool TWaveSample::IsPlaying() const {
    return m_mixer.IsSamplePlaying(m_data.get());
}

void TWaveSample::Stop() {
    m_mixer.StopSample(m_data.get());
}

#include "platform/audio/TWaveSample.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

uint32_t U32(const uint8_t* at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

void PutU32(uint8_t* at, size_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// SDL's reader allocates what a chunk's length field claims before it reads the chunk, so a few
// bytes claiming gigabytes cost gigabytes. Every chunk that claims more than the file has left is
// cut to what is there (it must be the last), so what SDL allocates never exceeds the file's size.
// false when the file is not a wave file at all.
bool ClampChunkLengths(std::vector<uint8_t>& file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(&file[8], "WAVE", 4) != 0)
        return false;
    if (U32(&file[4]) > file.size() - 8)
        PutU32(&file[4], file.size() - 8);
    size_t at = 12;
    while (at + 8 <= file.size()) {
        const size_t left = file.size() - at - 8;
        if (U32(&file[at + 4]) > left)
            PutU32(&file[at + 4], left);
        const size_t length = U32(&file[at + 4]);
        // Chunks are padded to an even length.
        at += 8 + length + (length & 1);
    }
    return true;
}

}  // namespace

std::unique_ptr<TWaveSample> TWaveSample::Load(TMixer& mixer, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(mixer, file.data(), file.size());
}

std::unique_ptr<TWaveSample> TWaveSample::LoadFromMemory(TMixer& mixer, const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(INT32_MAX))
        return nullptr;
    std::vector<uint8_t> file(data, data + size);
    if (!ClampChunkLengths(file))
        return nullptr;
    return Decode(mixer, SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

std::unique_ptr<TWaveSample> TWaveSample::Decode(TMixer& mixer, SDL_RWops* file) {
    SDL_AudioSpec spec;
    Uint8* raw = nullptr;
    Uint32 rawBytes = 0;
    // A null file (it could not be opened) makes the load fail; the file is closed either way.
    if (!SDL_LoadWAV_RW(file, 1, &spec, &raw, &rawBytes))
        return nullptr;

    // Convert to float stereo at the file's rate; the mixer resamples while it plays, because the
    // rate a sound is played at changes with its bus.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, spec.freq) < 0) {
        SDL_FreeWAV(raw);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(rawBytes) * cvt.len_mult);
    if (rawBytes > 0)
        std::memcpy(work.data(), raw, rawBytes);
    SDL_FreeWAV(raw);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(rawBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return nullptr;
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;

    auto data = std::make_shared<TSampleData>();
    data->Rate = spec.freq;
    // A file without a whole frame gives an empty sample, which plays as silence.
    const auto* frames = reinterpret_cast<const float*>(work.data());
    data->Frames.assign(frames, frames + static_cast<size_t>(bytes) / sizeof(float) / 2 * 2);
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

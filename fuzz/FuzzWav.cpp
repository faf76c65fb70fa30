// Sound files as the sound list loads them: SDL's wave reader, our conversion to float stereo, and a
// short mix of the sample on buses at the rates the game's paths can take (native, slow, very fast),
// repeated and not.
#include <cstring>

#include "FuzzTarget.hpp"
#include "platform/audio/TMixerBus.hpp"
#include "platform/audio/TWaveSample.hpp"

namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A PCM wave file of the given samples (already in the stored width).
std::vector<uint8_t> Wav(int channels, int rate, int bits, const std::vector<uint8_t>& samples) {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    Put(out, static_cast<uint32_t>(36 + samples.size()), 4);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<uint8_t>(c));
    Put(out, 16, 4), Put(out, 1, 2), Put(out, channels, 2), Put(out, rate, 4);
    Put(out, rate * channels * bits / 8, 4), Put(out, channels * bits / 8, 2), Put(out, bits, 2);
    for (char c : std::string("data"))
        out.push_back(static_cast<uint8_t>(c));
    Put(out, static_cast<uint32_t>(samples.size()), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TMixer mixer(22050);
    static TMixerBus bus(mixer, TAudioBusKind::Stereo);
    std::unique_ptr<TWaveSample> sample = TWaveSample::LoadFromMemory(mixer, data, size);
    if (!sample)
        return 0;
    float out[2 * 256];
    for (const auto& [hz, repeats] : {std::pair{0, 0u}, std::pair{4000, 1u}, std::pair{2000000, 3u},
                                      std::pair{0x7FFFFFFF, IAudioSample::RepeatInfinite}}) {
        bus.SetFrequency(hz);
        sample->SetRepeats(repeats);
        bus.Play(*sample);
        mixer.Mix(out, 256);
    }
    sample->Stop();
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint8_t> ramp8, ramp16;
    for (int i = 0; i < 32; ++i) {
        ramp8.push_back(static_cast<uint8_t>(i * 8));
        Put(ramp16, static_cast<uint32_t>(i * 2000 - 32000), 2);
    }
    return {Wav(1, 22050, 16, ramp16), Wav(2, 11025, 8, ramp8), Wav(1, 44100, 8, {}),
            Wav(2, 8000, 16, {1, 2})};
}

#include "platform/audio/TMixer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "platform/audio/TStreamResampler.hpp"

struct TMixer::TBus {
    TAudioBusKind Kind = TAudioBusKind::Stereo;
    float Gain = 1.0f;  // linear, from the volume in hundredths of a decibel
    int32_t Frequency = 0;
    float Position[3] = {0, 0, 0};
    float Listener[3] = {0, 0, 0};
};

struct TMixer::TStream {
    int32_t Rate = 22050;
    std::vector<int16_t> Samples;  // L, R, L, R, ...
    bool Playing = false;
    // A Play reaches a mark lying exactly under the cursor; checked by the next Mix.
    bool StartPending = false;
    double Cursor = 0;  // in frames
    TStreamResampler Resampler;
    std::vector<TStreamMark> Marks;
    uint32_t FrameCount() const { return static_cast<uint32_t>(Samples.size() / 2); }
};

struct TMixer::TVoice {
    TBus* Bus = nullptr;
    std::shared_ptr<const TSampleData> Data;
    uint32_t RepeatsLeft = 0;
    double Position = 0;  // in frames of the sample
    bool Done = false;
    // The voice's own place between the speakers, as gains of the left and right channel.
    float PanLeft = 1.0f;
    float PanRight = 1.0f;
};

namespace {

// -10000 hundredths of a decibel is the device's "silent", not just very quiet.
float GainFromHundredthsOfDb(int32_t volume) {
    volume = std::clamp(volume, -10000, 0);
    if (volume == -10000)
        return 0.0f;
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

// Left and right gains of a positional bus: distance attenuation (full inside one unit, falling as
// 1/distance beyond) and a pan from the sideways offset.
void PositionalGains(const TMixer::TBus& bus, float& left, float& right) {
    const float dx = bus.Position[0] - bus.Listener[0];
    const float dy = bus.Position[1] - bus.Listener[1];
    const float dz = bus.Position[2] - bus.Listener[2];
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float attenuation = 1.0f / std::max(1.0f, distance);
    const float pan = std::clamp(dx / std::max(1.0f, distance), -1.0f, 1.0f);
    left = attenuation * (1.0f - std::max(0.0f, pan));
    right = attenuation * (1.0f + std::min(0.0f, pan));
}

}  // namespace

TMixer::TMixer(int32_t outputRate)
    : m_outputRate(outputRate),
      m_release(static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * outputRate)))) {
    assert(outputRate > 0);
}

TMixer::~TMixer() = default;

TMixer::TBus* TMixer::AddBus(TAudioBusKind kind) {
    std::lock_guard lock(m_mutex);
    m_buses.emplace_back();
    m_buses.back().Kind = kind;
    return &m_buses.back();
}

void TMixer::RemoveBus(TBus* bus) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [bus](const TVoice& v) { return v.Bus == bus; });
    m_buses.remove_if([bus](const TBus& b) { return &b == bus; });
}

void TMixer::SetBusVolume(TBus* bus, int32_t hundredthsOfDb) {
    std::lock_guard lock(m_mutex);
    bus->Gain = GainFromHundredthsOfDb(hundredthsOfDb);
}

void TMixer::SetBusFrequency(TBus* bus, int32_t hz) {
    std::lock_guard lock(m_mutex);
    bus->Frequency = std::max(0, hz);
}

void TMixer::SetBusPosition(TBus* bus, float x, float y, float z) {
    std::lock_guard lock(m_mutex);
    bus->Position[0] = x;
    bus->Position[1] = y;
    bus->Position[2] = z;
}

void TMixer::SetBusListener(TBus* bus, float x, float y, float z) {
    std::lock_guard lock(m_mutex);
    bus->Listener[0] = x;
    bus->Listener[1] = y;
    bus->Listener[2] = z;
}

// Constant power: the squares of the two gains always add up to 2, as they do in the middle, so a
// sound keeps its loudness wherever it is placed.
void TMixer::StartVoice(TBus* bus, std::shared_ptr<const TSampleData> data, uint32_t repeats, float pan) {
    if (data->FrameCount() == 0)
        return;
    pan = std::clamp(pan, -1.0f, 1.0f);
    std::lock_guard lock(m_mutex);
    m_voices.push_back(
        TVoice{bus, std::move(data), repeats, 0.0, false, std::sqrt(1.0f - pan), std::sqrt(1.0f + pan)});
}

bool TMixer::IsSamplePlaying(const TSampleData* data) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [data](const TVoice& v) { return v.Data.get() == data; });
}

void TMixer::StopSample(const TSampleData* data) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [data](const TVoice& v) { return v.Data.get() == data; });
}

TMixer::TStream* TMixer::AddStream(int32_t rate, uint32_t bytes) {
    std::lock_guard lock(m_mutex);
    m_streams.emplace_back();
    m_streams.back().Rate = rate;
    m_streams.back().Samples.assign(bytes / 4 * 2, 0);
    return &m_streams.back();
}

void TMixer::RemoveStream(TStream* stream) {
    std::lock_guard lock(m_mutex);
    m_streams.remove_if([stream](const TStream& s) { return &s == stream; });
}

void TMixer::ReadStream(TStream* stream, uint32_t offset, uint8_t* out, uint32_t bytes) const {
    std::lock_guard lock(m_mutex);
    const auto* buffer = reinterpret_cast<const uint8_t*>(stream->Samples.data());
    const uint32_t size = static_cast<uint32_t>(stream->Samples.size() * 2);
    const uint32_t first = std::min(bytes, size - offset);
    std::memcpy(out, buffer + offset, first);
    std::memcpy(out + first, buffer, bytes - first);
}

void TMixer::WriteStream(TStream* stream, uint32_t offset, const uint8_t* data, uint32_t bytes) {
    std::lock_guard lock(m_mutex);
    auto* buffer = reinterpret_cast<uint8_t*>(stream->Samples.data());
    const uint32_t size = static_cast<uint32_t>(stream->Samples.size() * 2);
    const uint32_t first = std::min(bytes, size - offset);
    std::memcpy(buffer + offset, data, first);
    std::memcpy(buffer, data + first, bytes - first);
    ++m_streamWrites;
}

void TMixer::PlayStream(TStream* stream) {
    std::lock_guard lock(m_mutex);
    if (!stream->Playing)
        stream->StartPending = true;
    stream->Playing = true;
}

void TMixer::StopStream(TStream* stream) {
    std::lock_guard lock(m_mutex);
    stream->Playing = false;
    stream->StartPending = false;
}

void TMixer::SetStreamMarks(TStream* stream, std::vector<TStreamMark> marks) {
    std::lock_guard lock(m_mutex);
    stream->Marks = std::move(marks);
}

int TMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(m_mutex);
    for (TVoice& voice : m_voices)
        MixVoice(voice, out, frames);
    std::erase_if(m_voices, [](const TVoice& v) { return v.Done; });
    int marksReached = 0;
    for (TStream& stream : m_streams) {
        if (stream.Playing)
            marksReached += MixStream(stream, out, frames);
    }
    Limit(out, frames);
    return marksReached;
}

// A peak limiter on both channels together: the gain drops at once to what keeps the louder channel
// at the ceiling (so no sample ever passes it) and comes back smoothly, so several explosions over
// the music are turned down for a moment instead of clipping. Below the ceiling with the gain back at
// 1, samples pass untouched.
void TMixer::Limit(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(out[2 * i]), std::fabs(out[2 * i + 1]));
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        if (needed < m_limiterGain)
            m_limiterGain = needed;
        else
            m_limiterGain = std::min(needed, m_limiterGain + (1.0f - m_limiterGain) * m_release);
        if (m_limiterGain < 1.0f) {
            out[2 * i] *= m_limiterGain;
            out[2 * i + 1] *= m_limiterGain;
        }
    }
}

// Linear interpolation between neighbouring frames; the bus's rate scales the step through the
// sample, so a bus at 44100 Hz plays its sounds an octave up and twice as fast.
void TMixer::MixVoice(TVoice& voice, float* out, int frames) const {
    const TBus& bus = *voice.Bus;
    const double rateScale = bus.Frequency == 0 ? 1.0 : bus.Frequency / double(IAudioBus::NativeRate);
    const double step = voice.Data->Rate * rateScale / m_outputRate;
    float left = bus.Gain;
    float right = bus.Gain;
    if (bus.Kind == TAudioBusKind::Positional3D) {
        PositionalGains(bus, left, right);
        left *= bus.Gain;
        right *= bus.Gain;
    }
    left *= voice.PanLeft;
    right *= voice.PanRight;
    const std::vector<float>& pcm = voice.Data->Frames;
    const size_t count = voice.Data->FrameCount();
    for (int i = 0; i < frames && !voice.Done; ++i) {
        const size_t index = static_cast<size_t>(voice.Position);
        const float frac = static_cast<float>(voice.Position - index);
        // Past the last frame the sound fades to silence, or into its own start when it repeats.
        const bool hasNext = index + 1 < count || voice.RepeatsLeft > 0;
        const size_t next = (index + 1) % count;
        float l = pcm[2 * index] * (1 - frac) + (hasNext ? pcm[2 * next] : 0.0f) * frac;
        float r = pcm[2 * index + 1] * (1 - frac) + (hasNext ? pcm[2 * next + 1] : 0.0f) * frac;
        if (bus.Kind == TAudioBusKind::Mono)
            l = r = 0.5f * (l + r);
        out[2 * i] += l * left;
        out[2 * i + 1] += r * right;
        voice.Position += step;
        if (voice.Position >= count) {
            // A step longer than the sample (a short sound on a fast bus) passes its end more than
            // once; every pass uses up one repeat.
            const double passes = std::floor(voice.Position / double(count));
            if (voice.RepeatsLeft == IAudioSample::RepeatInfinite) {
                voice.Position -= passes * double(count);
            } else if (passes > voice.RepeatsLeft) {
                voice.Done = true;
            } else {
                voice.Position -= passes * double(count);
                voice.RepeatsLeft -= static_cast<uint32_t>(passes);
            }
        }
    }
}

// Plays the stream at full level from its cursor and reports the marks the cursor reaches: a mark is
// reached when the cursor's frame moves onto it (or starts on it after Play).
int TMixer::MixStream(TStream& stream, float* out, int frames) const {
    const uint32_t count = stream.FrameCount();
    if (count == 0)
        return 0;
    const double step = double(stream.Rate) / m_outputRate;
    const auto reach = [&stream](uint32_t fromFrame, uint32_t distance) {
        int reached = 0;
        for (const TStreamMark& mark : stream.Marks) {
            const uint32_t markFrame = mark.Offset / 4;
            const uint32_t ahead = (markFrame + stream.FrameCount() - fromFrame) % stream.FrameCount();
            if (ahead <= distance && (ahead > 0 || distance == 0)) {
                mark.OnReached();
                ++reached;
            }
        }
        return reached;
    };
    int reached = 0;
    const int16_t* pcm = stream.Samples.data();
    if (stream.StartPending) {
        stream.StartPending = false;
        stream.Resampler.Restart(pcm, count, uint32_t(stream.Cursor));
        if (stream.Cursor == std::floor(stream.Cursor))
            reached += reach(uint32_t(stream.Cursor), 0);
    }
    for (int i = 0; i < frames; ++i) {
        const uint32_t index = static_cast<uint32_t>(stream.Cursor);
        stream.Resampler.MoveTo(pcm, count, index);
        float left = 0, right = 0;
        stream.Resampler.At(static_cast<float>(stream.Cursor - index), left, right);
        out[2 * i] += left;
        out[2 * i + 1] += right;
        stream.Cursor += step;
        if (stream.Cursor >= count)
            stream.Cursor -= count;
        const uint32_t now = static_cast<uint32_t>(stream.Cursor);
        if (now != index)
            reached += reach(index, (now + count - index) % count);
    }
    return reached;
}

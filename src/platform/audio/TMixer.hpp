#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Core/Platform/AudioDevice.hpp"

// Decoded sound: interleaved stereo float frames at their own rate. Immutable once built, shared by
// the voices that play it.
struct TSampleData {
    std::vector<float> Frames;  // L, R, L, R, ...
    int32_t Rate = 22050;
    size_t FrameCount() const { return Frames.size() / 2; }
};

// The software mixer behind every audio device: buses with their voices, and looping 16-bit stereo
// stream buffers with position marks. All operations are thread-safe (one mutex); Mix is called by
// the output (sound card callback, silent pacing thread or a test).
class TMixer {
public:
    struct TBus;
    struct TStream;

    explicit TMixer(int32_t outputRate);
    ~TMixer();
    TMixer(const TMixer&) = delete;
    TMixer& operator=(const TMixer&) = delete;

    int32_t OutputRate() const { return m_outputRate; }

    // Buses. A bus handle stays valid until RemoveBus, which also silences its voices.
    TBus* AddBus(TAudioBusKind kind);
    void RemoveBus(TBus* bus);
    void SetBusVolume(TBus* bus, int32_t hundredthsOfDb);
    void SetBusFrequency(TBus* bus, int32_t hz);
    void SetBusPosition(TBus* bus, float x, float y, float z);
    void SetBusListener(TBus* bus, float x, float y, float z);

    // Voices: one playing instance of a sample on a bus, played 1 + repeats times, placed at pan
    // (IAudioBus::Play).
    void StartVoice(TBus* bus, std::shared_ptr<const TSampleData> data, uint32_t repeats, float pan = 0.0f);
    bool IsSamplePlaying(const TSampleData* data) const;
    void StopSample(const TSampleData* data);

    // Streams of interleaved signed 16-bit stereo at rate Hz, bytes long (whole frames).
    TStream* AddStream(int32_t rate, uint32_t bytes);
    void RemoveStream(TStream* stream);
    // Copies bytes at offset (wrapping) out of or into the stream buffer.
    void ReadStream(TStream* stream, uint32_t offset, uint8_t* out, uint32_t bytes) const;
    void WriteStream(TStream* stream, uint32_t offset, const uint8_t* data, uint32_t bytes);
    void PlayStream(TStream* stream);
    void StopStream(TStream* stream);
    void SetStreamMarks(TStream* stream, std::vector<TStreamMark> marks);

    // Mixes the next frames of output into out (interleaved stereo, overwritten) and returns how many
    // stream marks were reached on the way. The sum passes the master bus's limiter: no sample of out
    // is ever above kCeiling in magnitude, so nothing clips on the way to 16 bits; a mix that stays
    // below the ceiling passes unchanged.
    int Mix(float* out, int frames);

    // The master bus's ceiling: 1 dB below full scale.
    static constexpr float kCeiling = 0.891251f;
    // How long the limiter takes to give back most (1 - 1/e) of a gain reduction.
    static constexpr double kReleaseSeconds = 0.08;
    // Number of writes into any stream so far (a test output waits on it after a mark was reached).
    uint64_t StreamWrites() const { return m_streamWrites.load(); }

private:
    struct TVoice;

    void MixVoice(TVoice& voice, float* out, int frames) const;
    int MixStream(TStream& stream, float* out, int frames) const;
    void Limit(float* out, int frames);

    const int32_t m_outputRate;
    mutable std::mutex m_mutex;
    std::list<TBus> m_buses;
    std::list<TStream> m_streams;
    std::vector<TVoice> m_voices;
    std::atomic<uint64_t> m_streamWrites{0};
    // The limiter's gain now (1 when it is not reducing) and its step back toward 1 per frame.
    float m_limiterGain = 1.0f;
    const float m_release;
};

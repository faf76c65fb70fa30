#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The audio device the sound component plays through: mixing buses (the audio paths), decoded wave
// samples played as overlapping voices on a bus, looping stream buffers for the music with position
// notifications, and the module player that renders the music into them.
//
// Threads: the engine calls buses, samples and the device from the main thread; a stream and a module
// player may also be used from that stream's refill thread. The platform mixes on its own thread.
// Lifetime: every object handed out must be destroyed before the device.

// A decoded wave file, ready to be played any number of times at once. Its repeat setting applies to
// the plays started after it is set. Destroying it stops every instance of it.
class IAudioSample {
public:
    // Repeat forever.
    static constexpr uint32_t RepeatInfinite = 0xFFFFFFFFu;

    virtual ~IAudioSample() = default;
    // Extra plays after the first one, or RepeatInfinite.
    virtual void SetRepeats(uint32_t repeats) = 0;
    // True while any instance of this sample still sounds, on any bus.
    virtual bool IsPlaying() const = 0;
    // Silences every instance of this sample at once, on every bus.
    virtual void Stop() = 0;
};

enum class TAudioBusKind { Positional3D, Mono, Stereo };

// One mixing bus. Its gain, rate and position belong to the bus: changing them changes everything
// still sounding on it. Destroying a bus silences everything on it.
class IAudioBus {
public:
    // The rate a bus plays at when its frequency is 0 (the bus buffer's native rate), in Hz.
    static constexpr int32_t NativeRate = 22050;

    virtual ~IAudioBus() = default;
    // Gain in hundredths of a decibel, -10000 (silent) .. 0 (full); values outside are clamped.
    virtual void SetVolume(int32_t hundredthsOfDb) = 0;
    // Playback rate in Hz relative to NativeRate (44100 plays everything an octave higher); 0 = native.
    virtual void SetFrequency(int32_t hz) = 0;
    // Position of the bus's sound in world units; only Positional3D buses use it (pan and distance).
    virtual void SetPosition(float x, float y, float z) = 0;
    virtual void SetListenerPosition(float x, float y, float z) = 0;
    // Starts a new instance of sample on this bus at once, sounding together with every instance
    // already playing (also of the same sample). The sample must come from the same device. pan places
    // this instance alone between the speakers: -1 left .. 0 as recorded .. +1 right (clamped), at
    // constant power, so the near side rises (up to 3 dB) as the far side falls.
    virtual void Play(IAudioSample& sample, float pan) = 0;
    void Play(IAudioSample& sample) { Play(sample, 0.0f); }
};

// The fixed format of stream buffers: interleaved signed 16-bit stereo.
struct TStreamFormat {
    int32_t Rate = 22050;
    int32_t Channels = 2;
    int32_t Bits = 16;
};

// A writable view of a range of a stream buffer, in one or two parts (two when the range wraps past
// the buffer's end). The bytes are a scratch copy: they reach the buffer at Unlock.
struct TStreamLock {
    uint32_t Offset = 0;
    uint8_t* Part1 = nullptr;
    uint32_t Bytes1 = 0;
    uint8_t* Part2 = nullptr;
    uint32_t Bytes2 = 0;
    std::vector<uint8_t> Scratch;
};

// A position in a stream buffer and what to do when the play cursor reaches it. OnReached runs on the
// mixing thread while the device is locked: it must only signal (set an event), never call the device.
struct TStreamMark {
    uint32_t Offset = 0;
    std::function<void()> OnReached;
};

// A looping stream buffer played at full level. The play cursor keeps its place across Stop and Play.
class IAudioStream {
public:
    virtual ~IAudioStream() = default;
    virtual uint32_t Bytes() const = 0;
    // Hands out a scratch view of [offset, offset + bytes) (wrapping); false when the range is invalid.
    [[nodiscard]] virtual bool Lock(uint32_t offset, uint32_t bytes, TStreamLock& lock) = 0;
    // Copies the scratch bytes into the buffer.
    virtual void Unlock(const TStreamLock& lock) = 0;
    // Plays looping from the current cursor. A mark at the cursor's position counts as reached.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Replaces the notification marks; false when a mark lies outside the buffer.
    [[nodiscard]] virtual bool SetNotificationPositions(std::vector<TStreamMark> marks) = 0;
};

// A tracker module renderer. Not shared between threads except as stated: Render and Load from one
// thread at a time; SetMixerOptions may be called from another thread while Render runs.
class IModulePlayer {
public:
    // Mixer option: the module starts again when it ends.
    static constexpr uint32_t LoopFlag = 0x10;

    virtual ~IModulePlayer() = default;
    // Takes the whole module file; false when it is not a module the player can read.
    [[nodiscard]] virtual bool Load(const uint8_t* data, size_t size) = 0;
    virtual void SetWaveFormat(int32_t rate, int32_t channels, int32_t bits) = 0;
    // Writes the next bytes of rendered sound (whole frames); returns the bytes written, 0 when the
    // module has ended (only without LoopFlag). The rest of the buffer is left untouched.
    virtual uint32_t Render(uint8_t* buffer, uint32_t bytes) = 0;
    virtual void SetMixerOptions(uint32_t flags) = 0;
    virtual uint32_t GetMixerOptions() const = 0;
};

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // nullptr when the bus cannot be created.
    virtual std::unique_ptr<IAudioBus> CreateBus(TAudioBusKind kind, int32_t channels) = 0;
    // Decodes a wave file (a path of this platform); nullptr when it cannot be read or decoded.
    [[nodiscard]] virtual std::unique_ptr<IAudioSample> LoadWave(const std::string& path) = 0;
    // nullptr when the buffer cannot be created.
    [[nodiscard]] virtual std::unique_ptr<IAudioStream> CreateStream(const TStreamFormat& format,
                                                                     uint32_t bytes) = 0;
    // The module player library: opened before the first player is created and closed after the last
    // one is gone (the caller keeps the use count). Open returns false when no player is available.
    [[nodiscard]] virtual bool OpenModuleLibrary() = 0;
    virtual void CloseModuleLibrary() = 0;
    // Requires an open module library.
    virtual std::unique_ptr<IModulePlayer> CreateModulePlayer() = 0;
};

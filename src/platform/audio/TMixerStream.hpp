/*
 * Declares the IAudioStream over one mixer stream; it keeps the stream handle until its destructor
 * removes the stream.
 */
#pragma once

#include "engine/Core/Platform/AudioDevice.hpp"
#include "platform/audio/TMixer.hpp"

// A looping 16-bit stereo stream buffer of a mixer. The mixer must outlive it.
class TMixerStream : public IAudioStream {
public:
    TMixerStream(TMixer& mixer, int32_t rate, uint32_t bytes);
    ~TMixerStream() override;
    TMixerStream(const TMixerStream&) = delete;
    TMixerStream& operator=(const TMixerStream&) = delete;

    uint32_t Bytes() const override { return m_bytes; }
    [[nodiscard]] bool Lock(uint32_t offset, uint32_t bytes, TStreamLock& lock) override;
    void Unlock(const TStreamLock& lock) override;
    void Play() override;
    void Stop() override;
    [[nodiscard]] bool SetNotificationPositions(std::vector<TStreamMark> marks) override;

private:
    TMixer& m_mixer;
    // The buffer's length in bytes as created; Lock and SetNotificationPositions check offsets
    // against it.
    uint32_t m_bytes;
    TMixer::TStream* m_stream;
};

/*
 * Wraps one mixer stream as an IAudioStream: Lock copies a wrapping range of the buffer into the
 * lock's scratch, the caller edits it through Part1 and Part2, and Unlock writes the whole scratch
 * back at the same offset.
 */
#include "platform/audio/TMixerStream.hpp"

#include <algorithm>

TMixerStream::TMixerStream(TMixer& mixer, int32_t rate, uint32_t bytes)
    : m_mixer(mixer), m_bytes(bytes), m_stream(mixer.AddStream(rate, bytes)) {}

TMixerStream::~TMixerStream() {
    m_mixer.RemoveStream(m_stream);
}

// The scratch starts as a copy of the buffer, so bytes the caller leaves alone keep the old sound.
bool TMixerStream::Lock(uint32_t offset, uint32_t bytes, TStreamLock& lock) {
    // A range longer than the buffer would wrap onto itself, so it is refused along with empty
    // ranges and starts past the end.
    if (offset >= m_bytes || bytes == 0 || bytes > m_bytes)
        return false;
    lock.Offset = offset;
    lock.Scratch.resize(bytes);
    m_mixer.ReadStream(m_stream, offset, lock.Scratch.data(), bytes);
    lock.Part1 = lock.Scratch.data();
    lock.Bytes1 = std::min(bytes, m_bytes - offset);
    // With 4096 bytes, offset 4000 and 200 bytes give Part1 96 bytes and Part2 the remaining 104
    // from the buffer's start.
    lock.Part2 = lock.Bytes1 < bytes ? lock.Scratch.data() + lock.Bytes1 : nullptr;
    lock.Bytes2 = bytes - lock.Bytes1;
    return true;
}

void TMixerStream::Unlock(const TStreamLock& lock) {
    m_mixer.WriteStream(m_stream, lock.Offset, lock.Scratch.data(),
                        static_cast<uint32_t>(lock.Scratch.size()));
}

void TMixerStream::Play() {
    m_mixer.PlayStream(m_stream);
}

void TMixerStream::Stop() {
    m_mixer.StopStream(m_stream);
}

bool TMixerStream::SetNotificationPositions(std::vector<TStreamMark> marks) {
    // Every mark is checked before any is set, so one bad offset leaves the old marks in place.
    for (const TStreamMark& mark : marks) {
        if (mark.Offset >= m_bytes)
            return false;
    }
    m_mixer.SetStreamMarks(m_stream, std::move(marks));
    return true;
}

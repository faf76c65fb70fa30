#pragma once

#include <cstdint>
#include <vector>

class SoundBuffer;

// The bytes of a canonical RIFF WAVE file: 16-bit PCM, the buffer's rate and channel count,
// a 44-byte header followed by the interleaved little-endian samples.
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(const SoundBuffer& sound);

/*
 * Loads the whole wave file into memory and walks its RIFF chunks. The "fmt " chunk records the
 * format, channel count, rate and bit depth. The first "data" chunk is then decoded from 16-bit
 * samples into floats, with mono samples written to both channels.
 */
#include "StereoWave.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads count bytes at position at as a little-endian unsigned value; the caller keeps the read in
// range.
uint32_t Le(const std::vector<char>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + size_t(i)]);
    return value;
}

}  // namespace

// Walks the chunks after the RIFF header, so files with extra chunks (lists, facts) read as well.
std::optional<TStereoSound> ReadStereoWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int channels = 0, bits = 0, format = 0;
    TStereoSound sound;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        // The declared size is clamped to the bytes left, so a truncated chunk cannot read past
        // the end.
        const size_t size = std::min<size_t>(Le(bytes, at + 4, 4), bytes.size() - at - 8);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16) {
            format = int(Le(bytes, body, 2));
            channels = int(Le(bytes, body + 2, 2));
            sound.Rate = int32_t(Le(bytes, body + 4, 4));
            bits = int(Le(bytes, body + 14, 2));
        } else if (id == "data") {
            // A data chunk that comes before fmt is rejected, because format is still 0.
            if (format != 1 || bits != 16 || (channels != 1 && channels != 2))
                return std::nullopt;
            for (size_t i = 0; i + 2 <= size; i += 2) {
                const float v = static_cast<int16_t>(Le(bytes, body + i, 2)) / 32768.0f;
                sound.Samples.push_back(v);
                if (channels == 1)
                    sound.Samples.push_back(v);
            }
            // An odd sample count from a stereo file loses its last lone sample.
            sound.Samples.resize(sound.Samples.size() / 2 * 2);
            return sound;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

/*
 * Builds sound files for tests and measures captured mixer output. Put16, Put32, PutText and
 * PutZeros append little-endian numbers and fixed-width text to a byte vector, from which WriteWav
 * and MakeXm assemble whole files that WriteFile stores. TTempDir gives each fixture a folder of
 * its own that is removed with the object. Rms, Peak, ZeroCrossings and FirstLoud read only the
 * left channel of interleaved stereo, where frame i sits at index 2 * i.
 */
#include "AudioFixtures.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include <unistd.h>

namespace {

// Low byte first, as RIFF and XM store numbers; only the low 16 bits of v are written.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Always writes exactly width bytes: text longer than width is cut, shorter text is padded with
// zeros, so "test" at width 20 gets 16 zero bytes.
void PutText(std::vector<uint8_t>& out, const char* text, size_t width) {
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < width; ++i)
        out.push_back(i < n ? static_cast<uint8_t>(text[i]) : 0);
}

void PutZeros(std::vector<uint8_t>& out, size_t count) {
    out.insert(out.end(), count, 0);
}

}  // namespace

TTempDir::TTempDir() {
    // The counter is shared by every instance in the process, and the process id tells concurrent
    // test runs apart, so no two folders share a name.
    static std::atomic<int> counter{0};
    const auto path = std::filesystem::temp_directory_path() /
                      ("zarnix-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path);
    m_path = path.string();
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::string TTempDir::File(const std::string& name) const {
    return m_path + "/" + name;
}

void WriteWav(const std::string& path, const std::vector<float>& samples, int rate, int bits) {
    const uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * bytesPerSample;
    std::vector<uint8_t> out;
    PutText(out, "RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE", the 24-byte fmt chunk and the
    // 8-byte data chunk header make 36, plus the samples; 100 16-bit samples give 236.
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVE", 4);
    PutText(out, "fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(rate));
    // Byte rate is rate times the bytes of one mono frame: 22050 Hz at 16 bits gives 44100.
    Put32(out, static_cast<uint32_t>(rate) * bytesPerSample);
    Put16(out, bytesPerSample);
    Put16(out, static_cast<uint32_t>(bits));
    PutText(out, "data", 4);
    Put32(out, dataBytes);
    for (float s : samples) {
        s = std::clamp(s, -1.0f, 1.0f);
        if (bits == 8) {
            // 8-bit wave data is unsigned around 128: -1 becomes 1, 0 becomes 128, 1 becomes 255.
            out.push_back(static_cast<uint8_t>(std::lround(128 + s * 127)));
        } else {
            // Going through int16_t keeps negative values as two's complement bits, so -0.5 rounds
            // to -16384 and is written as 0xC000.
            Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
        }
    }
    WriteFile(path, out);
}

std::vector<float> Constant(float level, double seconds, int rate) {
    // The frame count is rounded, so 0.1 s at 22050 Hz gives 2205 frames.
    return std::vector<float>(static_cast<size_t>(std::lround(seconds * rate)), level);
}

std::vector<float> Sine(double hz, float amplitude, double seconds, int rate) {
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < out.size(); ++i) {
        // The phase comes from the index each time, so no rounding error builds up along the
        // buffer.
        out[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * double(i) / rate));
    }
    return out;
}

// Layout: the 336-byte header with the order table, the pattern (packed cells), then the instrument
// header (263 bytes), its one 40-byte sample header and the delta-coded 8-bit sample.
std::vector<uint8_t> MakeXm(const std::vector<TXmRow>& rows, int speed, int bpm) {
    std::vector<uint8_t> out;
    PutText(out, "Extended Module: ", 17);
    PutText(out, "test", 20);
    out.push_back(0x1A);
    PutText(out, "zarnix tests", 20);
    Put16(out, 0x0104);
    // 276 counts this field (4 bytes), the eight 16-bit fields that follow (16 bytes) and the
    // 256-byte order table: 4 + 16 + 256 = 276.
    Put32(out, 276);  // header size from here
    Put16(out, 1);    // song length (orders)
    Put16(out, 0);    // restart position
    Put16(out, 1);    // channels
    Put16(out, 1);    // patterns
    Put16(out, 1);    // instruments
    Put16(out, 1);    // linear frequency table
    Put16(out, static_cast<uint32_t>(speed));
    Put16(out, static_cast<uint32_t>(bpm));
    PutZeros(out, 256);  // order table: pattern 0

    std::vector<uint8_t> cells;
    for (const TXmRow& row : rows) {
        // A packed cell opens with a byte whose high bit is set and whose low bits say which
        // fields follow: 0x80 alone is an empty cell.
        if (row.Note == 0) {
            cells.push_back(0x80);
        } else if (row.Note == XmKeyOff) {
            cells.push_back(0x81);  // note only
            cells.push_back(XmKeyOff);
        } else {
            cells.push_back(0x83);  // note and instrument
            cells.push_back(row.Note);
            cells.push_back(1);
        }
    }
    // Pattern header length 9 covers this field (4), the packing type (1), the row count (2) and
    // the packed size (2).
    Put32(out, 9);
    out.push_back(0);
    Put16(out, static_cast<uint32_t>(rows.size()));
    Put16(out, static_cast<uint32_t>(cells.size()));
    out.insert(out.end(), cells.begin(), cells.end());

    constexpr int SampleLength = 32;
    const size_t instrumentStart = out.size();
    Put32(out, 263);
    PutText(out, "sine", 22);
    out.push_back(0);
    Put16(out, 1);                 // samples
    Put32(out, 40);                // sample header size
    PutZeros(out, 96 + 48 + 48);   // note map (all sample 0), envelopes
    PutZeros(out, 2 + 6 + 2 + 4);  // envelope counts, sustain/loop points, types, vibrato
    Put16(out, 0);                 // fadeout
    // Pads the instrument header to the 263 bytes declared at its start, counted from
    // instrumentStart.
    PutZeros(out, 263 - (out.size() - instrumentStart));

    // Sample length 32, loop start 0 and loop length 32, so the whole cycle loops.
    Put32(out, SampleLength);
    Put32(out, 0);
    Put32(out, SampleLength);
    out.push_back(64);   // volume
    out.push_back(0);    // finetune
    out.push_back(1);    // forward loop, 8-bit
    out.push_back(128);  // panning
    out.push_back(0);    // relative note
    out.push_back(0);
    PutText(out, "sine", 22);
    int8_t previous = 0;
    // Each byte holds the difference from the previous value, wrapped to 8 bits; a reader sums the
    // bytes back. With a peak of 100, no step between neighbours exceeds 20.
    for (int i = 0; i < SampleLength; ++i) {
        const auto value =
            static_cast<int8_t>(std::lround(100 * std::sin(2 * std::numbers::pi * i / SampleLength)));
        out.push_back(static_cast<uint8_t>(static_cast<int8_t>(value - previous)));
        previous = value;
    }
    return out;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from parsing as a function declaration. A file that cannot
    // be opened gives an empty vector.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

double Rms(const std::vector<float>& stereo, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(stereo[2 * i]) * stereo[2 * i];
    // An empty range gives 0 instead of dividing by zero.
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

double Peak(const std::vector<float>& stereo, size_t from, size_t to) {
    double peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, double(std::fabs(stereo[2 * i])));
    return peak;
}

int ZeroCrossings(const std::vector<float>& stereo, size_t from, size_t to) {
    int crossings = 0;
    int sign = 0;
    for (size_t i = from; i < to; ++i) {
        const float v = stereo[2 * i];
        // Samples near zero are skipped without resetting sign, so silence between a positive and
        // a negative stretch still counts as one crossing.
        if (std::fabs(v) < 1e-4f)
            continue;
        const int s = v > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            ++crossings;
        sign = s;
    }
    return crossings;
}

size_t FirstLoud(const std::vector<float>& stereo, size_t from, float threshold) {
    // The loop stops at the end of the buffer, so a from past the last frame returns SIZE_MAX.
    for (size_t i = from; 2 * i < stereo.size(); ++i) {
        if (std::fabs(stereo[2 * i]) >= threshold)
            return i;
    }
    return SIZE_MAX;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small sound files made by the tests themselves, and measurements of captured mixer output
// (interleaved stereo floats).

// A folder of its own under the system's temporary folder, removed with the object.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    // The path of a file name inside the folder.
    std::string File(const std::string& name) const;

private:
    std::string m_path;
};

// Writes a PCM wave file: mono samples in -1 .. 1 at rate Hz, 8 or 16 bits.
void WriteWav(const std::string& path, const std::vector<float>& samples, int rate = 22050, int bits = 16);
// Mono samples: a constant level for seconds.
std::vector<float> Constant(float level, double seconds, int rate = 22050);
// Mono samples: a sine of hz at amplitude for seconds.
std::vector<float> Sine(double hz, float amplitude, double seconds, int rate = 22050);

// One row of a one-channel XM pattern: a note (1 .. 96, C-0 = 1; 97 = key off; 0 = empty).
struct TXmRow {
    uint8_t Note = 0;
};
constexpr uint8_t XmKeyOff = 97;
constexpr uint8_t XmC3 = 37;
constexpr uint8_t XmC4 = 49;
constexpr uint8_t XmC6 = 73;
// A minimal XM module: one channel, one pattern of the given rows, one instrument with one looping
// 8-bit sine sample (32 samples per cycle, so C-4 sounds at about 261 Hz). speed = ticks per row,
// bpm = tempo (a tick lasts 2.5 / bpm seconds).
std::vector<uint8_t> MakeXm(const std::vector<TXmRow>& rows, int speed, int bpm);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::string& path);

// Measurements over frames [from, to) of captured stereo output, on the left channel.
double Rms(const std::vector<float>& stereo, size_t from, size_t to);
double Peak(const std::vector<float>& stereo, size_t from, size_t to);
// Sign changes of the left channel (ignoring samples closer to 0 than 1e-4).
int ZeroCrossings(const std::vector<float>& stereo, size_t from, size_t to);
// The first frame at or after from whose left sample reaches threshold in magnitude, or SIZE_MAX.
size_t FirstLoud(const std::vector<float>& stereo, size_t from, float threshold);

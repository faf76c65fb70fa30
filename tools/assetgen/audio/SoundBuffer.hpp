#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using Signal = std::vector<float>;

// One echo of a sound off a nearby surface: how much later it arrives and how loud.
struct Reflection {
    double delaySeconds;
    double gain;
};

// A finished sound effect: interleaved float frames at a fixed rate, with the mastering steps every
// effect goes through before it is written (edge fades, peak level) and its 16-bit form.
class SoundBuffer {
public:
    // channels is 1 (mono) or 2 (stereo); the buffer starts silent.
    SoundBuffer(int rate, int channels, double seconds);

    [[nodiscard]] int Rate() const { return m_rate; }
    [[nodiscard]] int Channels() const { return m_channels; }
    [[nodiscard]] std::size_t Frames() const { return m_samples.size() / m_channels; }

    // Adds a mono signal starting at startSeconds; pan -1 is hard left, +1 hard right (ignored in mono).
    // Whatever runs past the end of the buffer is dropped.
    void Mix(const Signal& mono, double startSeconds, double gain, double pan = 0.0);

    // A stereo copy of a mono sound: the sound itself in the middle and, on each side, its own echoes
    // as off the walls of a small room. The sides hear different echoes, so the sound has width
    // without moving from the middle. The copy is longer by the longest delay.
    [[nodiscard]] SoundBuffer WithReflections(std::span<const Reflection> left,
                                              std::span<const Reflection> right) const;

    // Raised-cosine fades, so the first and last samples are zero and nothing clicks when the sound
    // starts or is cut.
    void FadeEdges(double inSeconds, double outSeconds);

    // Scales the whole sound so its highest peak sits at peakDbfs (below 0). A silent buffer stays silent.
    void NormalisePeak(double peakDbfs);

    // Rounded, clamped 16-bit samples, interleaved.
    [[nodiscard]] std::vector<std::int16_t> ToPcm16() const;

private:
    int m_rate;
    int m_channels;
    std::vector<float> m_samples;
};

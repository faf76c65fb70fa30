/*
 * Holds a sound as interleaved float samples and supplies the steps that build and finish it. Mix
 * sums mono signals into place with equal-power panning, and WithReflections makes a new, longer
 * stereo buffer from a mono one by mixing in delayed copies. FadeEdges and NormalisePeak then
 * master the buffer in place, and ToPcm16 converts it for writing. The size is fixed at
 * construction, and Mix drops samples past the end, so a buffer never grows.
 */
#include "SoundBuffer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

SoundBuffer::SoundBuffer(int rate, int channels, double seconds) : m_rate(rate), m_channels(channels) {
    assert(channels == 1 || channels == 2);
    assert(rate > 0 && seconds > 0.0);
    // Frames are round(seconds × rate); for example, 0.18 s at 44100 Hz is 7938 frames, doubled in
    // length for stereo.
    m_samples.assign(static_cast<std::size_t>(std::lround(seconds * rate)) * channels, 0.0f);
}

void SoundBuffer::Mix(const Signal& mono, double startSeconds, double gain, double pan) {
    // A negative start is clamped to 0, so the signal starts at the buffer's beginning rather than
    // being cut.
    const auto start = static_cast<std::size_t>(std::lround(std::max(0.0, startSeconds) * m_rate));
    // Equal-power panning keeps a sound equally loud wherever it is placed.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    const float gains[2] = {static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2),
                            static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2)};
    const std::size_t frames = Frames();
    for (std::size_t i = 0; i < mono.size() && start + i < frames; ++i) {
        // In mono the pan and the √2 factor are ignored, and the plain gain applies.
        if (m_channels == 1) {
            m_samples[start + i] += static_cast<float>(gain) * mono[i];
            continue;
        }
        m_samples[(start + i) * 2] += gains[0] * mono[i];
        m_samples[(start + i) * 2 + 1] += gains[1] * mono[i];
    }
}

SoundBuffer SoundBuffer::WithReflections(std::span<const Reflection> left,
                                         std::span<const Reflection> right) const {
    assert(m_channels == 1);
    // With no reflections, longest stays 0 and the copy has the same length as the original.
    double longest = 0.0;
    for (const auto& side : {left, right}) {
        for (const Reflection& r : side) {
            longest = std::max(longest, r.delaySeconds);
        }
    }
    // The extra length of the longest delay lets the latest echo play out in full instead of being
    // dropped by Mix.
    SoundBuffer stereo(m_rate, 2, static_cast<double>(Frames()) / m_rate + longest);
    // The dry sound goes in at centre, where equal-power panning gives gain 1 on both sides.
    stereo.Mix(m_samples, 0.0, 1.0);
    // Panned fully to one side, Mix raises the level by sqrt 2 (equal power); the echo's gain is its level.
    for (const Reflection& r : left) {
        stereo.Mix(m_samples, r.delaySeconds, r.gain / std::numbers::sqrt2, -1.0);
    }
    for (const Reflection& r : right) {
        stereo.Mix(m_samples, r.delaySeconds, r.gain / std::numbers::sqrt2, 1.0);
    }
    return stereo;
}

void SoundBuffer::FadeEdges(double inSeconds, double outSeconds) {
    const std::size_t frames = Frames();
    // The +1 means even a zero-length fade zeroes the edge frame. At 44100 Hz, 0.001 s gives 45
    // frames. The min keeps a fade within short buffers, where the two fades may overlap and
    // multiply.
    const auto fadeIn = std::min(frames, static_cast<std::size_t>(inSeconds * m_rate) + 1);
    const auto fadeOut = std::min(frames, static_cast<std::size_t>(outSeconds * m_rate) + 1);
    // ramp is 0 at i = 0 and rises toward 1 as i nears n.
    auto ramp = [](std::size_t i, std::size_t n) {
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / n));
    };
    for (std::size_t i = 0; i < fadeIn; ++i) {
        for (int c = 0; c < m_channels; ++c) {
            m_samples[i * m_channels + c] *= ramp(i, fadeIn);
        }
    }
    // Here i counts back from the last frame, so the final frame gets ramp 0.
    for (std::size_t i = 0; i < fadeOut; ++i) {
        for (int c = 0; c < m_channels; ++c) {
            m_samples[(frames - 1 - i) * m_channels + c] *= ramp(i, fadeOut);
        }
    }
}

void SoundBuffer::NormalisePeak(double peakDbfs) {
    assert(peakDbfs < 0.0);
    float peak = 0.0f;
    for (float s : m_samples) {
        peak = std::max(peak, std::fabs(s));
    }
    // A silent buffer returns early, which avoids dividing by a zero peak.
    if (peak == 0.0f) {
        return;
    }
    // Target linear level is 10^(dB/20). For -6 dB that is about 0.501, so a peak of 2.0 gives a
    // scale of about 0.25.
    const auto scale = static_cast<float>(std::pow(10.0, peakDbfs / 20.0) / peak);
    for (float& s : m_samples) {
        s *= scale;
    }
}

std::vector<std::int16_t> SoundBuffer::ToPcm16() const {
    std::vector<std::int16_t> pcm(m_samples.size());
    std::transform(m_samples.begin(), m_samples.end(), pcm.begin(), [](float s) {
        // Values round to nearest and then clamp to ±32767, so -32768 never appears. Samples
        // beyond ±1.0 clip at full scale.
        return static_cast<std::int16_t>(std::clamp(std::lround(s * 32767.0f), -32767L, 32767L));
    });
    return pcm;
}

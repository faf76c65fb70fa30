#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Rendering and measuring helpers shared by the audio tests.

constexpr int kRenderRate = 22050;

struct Rendered {
    std::vector<std::int16_t> stereo;  // interleaved left, right
    double durationSeconds;            // the player's length of one pass of the song
};

// Renders an XM file's bytes with libopenmpt at 22050 Hz stereo for the given time.
// repeatCount -1 loops for ever, 0 plays the song once (rendering stops at its end).
[[nodiscard]] Rendered RenderModule(const std::vector<std::uint8_t>& bytes, double seconds, int repeatCount);

// The left channel of interleaved stereo between two times.
[[nodiscard]] std::vector<std::int16_t> LeftChannel(const std::vector<std::int16_t>& stereo,
                                                    double fromSeconds, double toSeconds,
                                                    int rate = kRenderRate);

[[nodiscard]] double Rms(std::span<const std::int16_t> samples);
[[nodiscard]] int Peak(std::span<const std::int16_t> samples);

// Fundamental frequency by normalised autocorrelation over 40..2000 Hz.
[[nodiscard]] double EstimatePitchHz(std::span<const std::int16_t> mono, int rate);

// Frequency from upward zero crossings; exact for a pure tone.
[[nodiscard]] double ZeroCrossingHz(std::span<const std::int16_t> mono, int rate);

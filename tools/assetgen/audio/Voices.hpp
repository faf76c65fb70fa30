#pragma once

#include <cstdint>

#include "Curve.hpp"
#include "Oscillator.hpp"
#include "SoundBuffer.hpp"

// The building blocks every sound effect is layered from. Each returns a mono signal of the given
// length at the given rate; curves are read in seconds from the start of the signal.
namespace Voices {

// An oscillator following a frequency curve, shaped by an amplitude curve.
[[nodiscard]] Signal Tone(int rate, double seconds, Waveform waveform, const Curve& freqHz, const Curve& amp);

// Like Tone, then through a low-pass filter whose cutoff follows a curve (brass, plucked sounds).
[[nodiscard]] Signal FilteredTone(int rate, double seconds, Waveform waveform, const Curve& freqHz,
                                  const Curve& cutoffHz, double resonance, const Curve& amp);

enum class FilterMode { Low, Band, High };

// White noise through a moving filter, shaped by an amplitude curve.
[[nodiscard]] Signal Noise(int rate, double seconds, std::uint32_t seed, FilterMode mode,
                           const Curve& cutoffHz, double resonance, const Curve& amp);

// Sparse short bursts of band-passed noise at random moments (sparks, debris). density is bursts per
// second over time; each burst decays within a few milliseconds.
[[nodiscard]] Signal Crackle(int rate, double seconds, std::uint32_t seed, const Curve& density,
                             double centreHz, const Curve& amp);

// An inharmonic struck-metal or bell tone: sine partials at ratios of baseHz, each decaying on its own,
// the higher ones faster.
[[nodiscard]] Signal Bell(int rate, double seconds, double baseHz, const double* ratios, int count,
                          double decaySeconds);

}  // namespace Voices

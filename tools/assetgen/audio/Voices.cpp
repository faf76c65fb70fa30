/*
 * Generates the mono building blocks sample by sample. Each voice allocates round(seconds × rate)
 * samples and evaluates its curves at t = i / rate. It then runs an oscillator, a seeded
 * NoiseSource or a StateVariableFilter, each of whose state carries from one sample to the next.
 * Tone and FilteredTone share the oscillator path, Noise and Crackle use the filter over noise,
 * and Bell sums decaying sines directly.
 */
#include "Voices.hpp"

#include <cmath>
#include <numbers>

#include "NoiseSource.hpp"
#include "StateVariableFilter.hpp"

namespace Voices {

namespace {

std::size_t Length(int rate, double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

float Pick(const StateVariableFilter::Output& o, FilterMode mode) {
    switch (mode) {
        case FilterMode::Low:
            return o.low;
        case FilterMode::Band:
            return o.band;
        case FilterMode::High:
            return o.high;
    }
    // This line is reached only for a value outside the three enumerators, which falls back to the
    // low-pass output.
    return o.low;
}

}  // namespace

Signal Tone(int rate, double seconds, Waveform waveform, const Curve& freqHz, const Curve& amp) {
    Signal out(Length(rate, seconds));
    Oscillator osc(rate, waveform);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(amp.At(t)) * osc.Next(freqHz.At(t));
    }
    return out;
}

Signal FilteredTone(int rate, double seconds, Waveform waveform, const Curve& freqHz, const Curve& cutoffHz,
                    double resonance, const Curve& amp) {
    Signal out(Length(rate, seconds));
    Oscillator osc(rate, waveform);
    StateVariableFilter filter(rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const float raw = osc.Next(freqHz.At(t));
        // Only the low-pass output of the filter is used here.
        out[i] = static_cast<float>(amp.At(t)) * filter.Process(raw, cutoffHz.At(t), resonance).low;
    }
    return out;
}

Signal Noise(int rate, double seconds, std::uint32_t seed, FilterMode mode, const Curve& cutoffHz,
             double resonance, const Curve& amp) {
    Signal out(Length(rate, seconds));
    NoiseSource noise(seed);
    StateVariableFilter filter(rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const auto o = filter.Process(noise.Next(), cutoffHz.At(t), resonance);
        out[i] = static_cast<float>(amp.At(t)) * Pick(o, mode);
    }
    return out;
}

Signal Crackle(int rate, double seconds, std::uint32_t seed, const Curve& density, double centreHz,
               const Curve& amp) {
    Signal out(Length(rate, seconds));
    NoiseSource noise(seed);
    StateVariableFilter filter(rate);
    double burst = 0.0;
    // Each burst dies to 1/e in about 4 ms.
    const double decay = std::exp(-1.0 / (0.004 * rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The density is divided by the rate, which turns a per-second figure into a per-sample
        // value.
        if (noise.Chance(density.At(t) / rate)) {
            // A new burst replaces any burst still decaying rather than adding to it.
            burst = 0.4 + 0.6 * noise.Uniform();
        }
        burst *= decay;
        // The noise is scaled by the burst envelope before filtering, so silence between bursts
        // stays silent. The centre is fixed, and Q is fixed at 1.2.
        const auto o = filter.Process(static_cast<float>(burst) * noise.Next(), centreHz, 1.2);
        out[i] = static_cast<float>(amp.At(t)) * o.band * 3.0f;
    }
    return out;
}

// Partial p sounds at baseHz × ratios[p], with time constant decaySeconds / (1 + 0.6p) and gain 1
// / (1 + p). With decaySeconds = 1, partial 0 decays over 1 s at gain 1, while partial 2 decays
// over about 0.45 s at gain 1/3. ratios needs at least count entries, and a count of 0 or less
// leaves silence.
Signal Bell(int rate, double seconds, double baseHz, const double* ratios, int count, double decaySeconds) {
    Signal out(Length(rate, seconds));
    for (int p = 0; p < count; ++p) {
        const double freq = baseHz * ratios[p];
        const double tau = decaySeconds / (1.0 + 0.6 * p);
        const double gain = 1.0 / (1.0 + p);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            out[i] +=
                static_cast<float>(gain * std::exp(-t / tau) * std::sin(2.0 * std::numbers::pi * freq * t));
        }
    }
    return out;
}

}  // namespace Voices

/*
 * Builds the song instruments as XM instruments. Tonal ones sum whole-cycle sine partials into a
 * buffer whose fundamental repeats every kPeriod frames, then tune it so that cycle plays at
 * middle C. Drums render Voices signals at kDrumRate as one-shot samples. Both routes pass through
 * ToPcm, and the callers then set envelopes, fadeout and vibrato on the returned XmInstrument.
 */
#include "InstrumentBank.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Curve.hpp"
#include "Voices.hpp"

namespace InstrumentBank {

namespace {

// Tonal samples hold exactly kPeriod frames per cycle at C-4, so a loop of whole cycles is seamless.
constexpr int kPeriod = 128;
// The tuning rate 261.6255653 × 128 is about 33488 frames per second, so at C-4 one 128-frame
// cycle takes exactly one period of middle C.
constexpr double kMiddleCHz = 261.6255653;
// Drums are rendered and tuned at this same rate, so at C-4 they play back at the speed they were
// rendered.
constexpr int kDrumRate = 22050;

// One oscillator of an additive waveform: `cycles` whole cycles over the loop, harmonic h with
// amplitude amplitudes(h).
struct Partials {
    // With frames = kPeriod × kCycles, cycles equal to kCycles sounds at C-4, and kCycles ± 1
    // gives detuned copies: 33/32 in Bass is about 53 cents sharp, while 257/256 in Pad is about 7
    // cents.
    int cycles;
    int harmonics;
    double (*amplitude)(int harmonic);
    double gain;
};

double SawHarmonic(int h) {
    return 1.0 / h;
}
double SquareHarmonic(int h) {
    return h % 2 == 1 ? 1.0 / h : 0.0;
}

// Sums whole-cycle sine partials over `frames`, so the result loops without a seam.
std::vector<double> Additive(int frames, std::initializer_list<Partials> oscillators) {
    std::vector<double> out(static_cast<std::size_t>(frames), 0.0);
    double phaseSeed = 0.0;
    for (const Partials& osc : oscillators) {
        for (int h = 1; h <= osc.harmonics; ++h) {
            const double a = osc.amplitude(h) * osc.gain;
            // This skips silent partials (even square harmonics) and any partial at or above half
            // the frame count. For Pad, with 256 cycles over 32768 frames, every h ≥ 64 is
            // dropped. The long cast keeps the product from overflowing int.
            if (a == 0.0 || static_cast<long>(osc.cycles) * h * 2 >= frames) {
                continue;
            }
            // Spread the partials' phases so detuned oscillators do not start in a loud spike.
            phaseSeed += 0.61803398875;
            // Adding the golden-ratio fraction each time spreads the phases fairly evenly over [0,
            // 1). Only audible partials advance the seed.
            const double phase = 2.0 * std::numbers::pi * (phaseSeed - std::floor(phaseSeed));
            // Each partial completes cycles × h whole turns over the buffer, so frame `frames`
            // would equal frame 0 and the loop has no seam.
            const double step = 2.0 * std::numbers::pi * osc.cycles * h / frames;
            for (int i = 0; i < frames; ++i) {
                out[static_cast<std::size_t>(i)] += a * std::sin(step * i + phase);
            }
        }
    }
    return out;
}

// Scales to a peak of 90 % of full scale, leaving room for the player's interpolation overshoot.
std::vector<std::int16_t> ToPcm(const std::vector<double>& wave) {
    double peak = 0.0;
    for (double v : wave) {
        peak = std::max(peak, std::fabs(v));
    }
    // A silent or empty wave gives scale 0 and all-zero PCM instead of dividing by zero. For
    // example, a peak of 2.0 gives a scale of about 14745.
    const double scale = peak > 0.0 ? 0.9 * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> pcm(wave.size());
    std::transform(wave.begin(), wave.end(), pcm.begin(),
                   [scale](double v) { return static_cast<std::int16_t>(std::lround(v * scale)); });
    return pcm;
}

XmInstrument Looped(const char* name, const std::vector<double>& wave) {
    XmInstrument ins;
    ins.name = name;
    ins.sample.data = ToPcm(wave);
    ins.sample.loopStart = 0;
    // The loop covers the whole buffer. Because the buffer holds whole cycles, the jump from the
    // last frame back to frame 0 is continuous.
    ins.sample.loopLength = wave.size();
    ins.sample.TuneTo(kMiddleCHz * kPeriod);
    return ins;
}

XmInstrument Drum(const char* name, const Signal& sound) {
    XmInstrument ins;
    ins.name = name;
    // No loop is set, so the drum plays once.
    ins.sample.data = ToPcm(std::vector<double>(sound.begin(), sound.end()));
    ins.sample.TuneTo(kDrumRate);
    return ins;
}

}  // namespace

XmInstrument Kick() {
    using Shape = Curve::Shape;
    Signal body = Voices::Tone(kDrumRate, 0.4, Waveform::Sine,
                               Curve({{0, 150}, {0.06, 55}, {0.4, 42}}, Shape::Exponential),
                               Curve({{0, 0}, {0.002, 1}, {0.1, 0.7}, {0.4, 0}}));
    const Signal click = Voices::Noise(kDrumRate, 0.01, 901, Voices::FilterMode::Low, Curve(3000), 0.7,
                                       Curve({{0, 1}, {0.01, 0}}));
    // The 0.01 s click is much shorter than the 0.4 s body, so indexing by the click's size stays
    // inside body.
    for (std::size_t i = 0; i < click.size(); ++i) {
        body[i] += 0.3f * click[i];
    }
    return Drum("Kick", body);
}

XmInstrument Snare() {
    Signal tone = Voices::Tone(kDrumRate, 0.25, Waveform::Triangle, Curve({{0, 240}, {0.05, 180}}),
                               Curve({{0, 0}, {0.002, 1}, {0.08, 0}}));
    const Signal noise = Voices::Noise(kDrumRate, 0.25, 902, Voices::FilterMode::Band, Curve(3500), 0.6,
                                       Curve({{0, 0}, {0.002, 1}, {0.06, 0.45}, {0.25, 0}}));
    // Both signals are 0.25 s at kDrumRate, so indexing noise by tone's size matches frame for
    // frame.
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.6f * tone[i] + noise[i];
    }
    return Drum("Snare", tone);
}

// Hats sit around 7-9 kHz: nothing above 11 kHz survives the 22050 Hz rendering.
XmInstrument ClosedHat() {
    return Drum("Closed hat", Voices::Noise(kDrumRate, 0.06, 903, Voices::FilterMode::High, Curve(7000), 0.8,
                                            Curve({{0, 0}, {0.001, 1}, {0.06, 0}})));
}

XmInstrument OpenHat() {
    return Drum("Open hat", Voices::Noise(kDrumRate, 0.3, 904, Voices::FilterMode::High, Curve(6500), 0.8,
                                          Curve({{0, 0}, {0.002, 1}, {0.05, 0.6}, {0.3, 0}})));
}

XmInstrument Shaker() {
    return Drum("Shaker", Voices::Noise(kDrumRate, 0.09, 905, Voices::FilterMode::High, Curve(7500), 0.7,
                                        Curve({{0, 0}, {0.012, 1}, {0.03, 0.45}, {0.09, 0}})));
}

XmInstrument Bass() {
    constexpr int kCycles = 32;
    XmInstrument ins = Looped("Bass", Additive(kPeriod * kCycles, {{kCycles, 18, SawHarmonic, 0.7},
                                                                   {kCycles + 1, 1, SawHarmonic, 0.6},
                                                                   {kCycles, 9, SquareHarmonic, 0.35}}));
    ins.volumeEnvelope = {{{0, 64}, {4, 52}, {24, 40}, {60, 36}}, 3};
    ins.fadeout = 2400;
    return ins;
}

XmInstrument Pad(const Timbre& timbre) {
    constexpr int kCycles = 256;
    XmInstrument ins =
        Looped("Pad", Additive(kPeriod * kCycles, {{kCycles, timbre.padHarmonics, SawHarmonic, 1.0},
                                                   {kCycles + 1, timbre.padHarmonics, SawHarmonic, 0.8},
                                                   {kCycles - 1, timbre.padHarmonics, SawHarmonic, 0.8}}));
    ins.volumeEnvelope = {{{0, 0}, {30, 56}, {60, 64}, {120, 52}}, 3};
    ins.fadeout = 500;
    return ins;
}

XmInstrument Lead(const Timbre& timbre) {
    constexpr int kCycles = 128;
    XmInstrument ins = Looped(
        "Lead", Additive(kPeriod * kCycles, {{kCycles, timbre.leadHarmonics, SawHarmonic, 0.7},
                                             {kCycles + 1, timbre.leadHarmonics, SquareHarmonic, 0.6}}));
    ins.volumeEnvelope = {{{0, 0}, {2, 64}, {10, 50}, {40, 46}}, 3};
    ins.fadeout = 1800;
    ins.vibratoSweep = 24;
    ins.vibratoDepth = 3;
    ins.vibratoRate = 10;
    return ins;
}

XmInstrument LeadDouble(const Timbre& timbre, double cents) {
    XmInstrument ins = Lead(timbre);
    ins.name = "Lead double";
    // The rate scales by 2^(cents/1200). For example, 10 cents gives about 1.00579 times 33488,
    // roughly 33682 Hz, so the double sounds that much sharp at the same note.
    ins.sample.TuneTo(kMiddleCHz * kPeriod * std::exp2(cents / 1200.0));
    ins.vibratoRate = 7;
    return ins;
}

XmInstrument Pluck() {
    // Each harmonic fades faster than the one below it, as on a plucked string.
    constexpr int kFrames = kPeriod * 120;
    std::vector<double> wave(kFrames, 0.0);
    for (int h = 1; h <= 12; ++h) {
        const double amp = (h % 2 == 1 ? 1.0 : 0.5) / h;
        const double decay = 5.0 + 3.0 * h;
        for (int i = 0; i < kFrames; ++i) {
            const double t = static_cast<double>(i) / kFrames;
            wave[static_cast<std::size_t>(i)] +=
                amp * std::exp(-decay * t) * std::sin(2.0 * std::numbers::pi * h * i / kPeriod);
        }
    }
    // A few frames of fade-in avoid a click on the attack.
    for (int i = 0; i < 24; ++i) {
        // The attack ramps linearly from 0 at frame 0 to 23/24 at frame 23.
        wave[static_cast<std::size_t>(i)] *= i / 24.0;
    }
    XmInstrument ins;
    ins.name = "Pluck";
    ins.sample.data = ToPcm(wave);
    // No loop is set, so the pluck plays once and stops.
    ins.sample.TuneTo(kMiddleCHz * kPeriod);
    return ins;
}

}  // namespace InstrumentBank

/*
 * Computes meter figures for interleaved stereo float sound. MeasureMix makes one pass over the
 * frames to gather the peak, the clip and ceiling counts, and the energy, cross, mid and side
 * sums. It then turns these into dB figures through Dbfs and PowerRatioDb, and takes the
 * brightness from EnergyShareAbove. EnergyShareAbove runs Hann-windowed 4096-frame blocks of each
 * channel through the in-place Fft. MedianLevelDifferenceDb compares two sounds window by window
 * with RmsOf.
 */
#include "MixFigures.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

// Must stay a power of two for Fft; at 44100 Hz each bin is about 10.8 Hz wide.
constexpr size_t kBlock = 4096;
// -1.1 dBFS: within 0.1 dB of the limiter's ceiling.
const double kNearCeiling = std::pow(10.0, -1.1 / 20.0);
// A window quieter than this holds no sound worth comparing (fades, silence between effects).
constexpr double kQuietDbfs = -60.0;

// In-place radix-2 FFT; data.size() must be a power of two.
void Fft(std::vector<std::complex<double>>& data) {
    const size_t n = data.size();
    // Bit-reversal reordering: j holds i with its bits reversed, kept up by a reversed increment,
    // for example n = 8 and i = 1 gives j = 4.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    // Butterfly stages of growing length; step is a length-th root of unity, and w steps through
    // its powers across each half-block.
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = data[start + k];
                const std::complex<double> odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

double RmsOf(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    // An empty range gives 0 instead of dividing by zero.
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// -inf when a is 0 (also for silence), +inf when only b is.
double PowerRatioDb(double a, double b) {
    if (a <= 0)
        return -std::numeric_limits<double>::infinity();
    return b > 0 ? 10.0 * std::log10(a / b) : std::numeric_limits<double>::infinity();
}

}  // namespace

double Dbfs(double level) {
    return level > 0 ? 20.0 * std::log10(level) : -std::numeric_limits<double>::infinity();
}

TMixFigures MeasureMix(const TStereoSound& sound) {
    TMixFigures figures;
    double peak = 0, left = 0, right = 0, cross = 0, mid = 0, side = 0;
    for (size_t i = 0; i < sound.FrameCount(); ++i) {
        const double l = sound.Samples[2 * i];
        const double r = sound.Samples[2 * i + 1];
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
        // The threshold 32767 / 32768 is about 0.99997, the largest value a 16-bit sample can
        // hold.
        figures.ClippedSamples += (std::fabs(l) >= 32767.0 / 32768.0) + (std::fabs(r) >= 32767.0 / 32768.0);
        figures.SamplesAtCeiling += (std::fabs(l) >= kNearCeiling) + (std::fabs(r) >= kNearCeiling);
        left += l * l;
        right += r * r;
        cross += l * r;
        // Mid and side are the sums of ((l + r) / 2)² and ((l - r) / 2)²; per frame they add up to
        // (l² + r²) / 2.
        mid += (l + r) * (l + r) / 4;
        side += (l - r) * (l - r) / 4;
    }
    figures.PeakDbfs = Dbfs(peak);
    figures.RmsDbfs = Dbfs(RmsOf(sound.Samples, 0, sound.Samples.size()));
    // A silent channel gives 0, which avoids a zero or NaN denominator.
    figures.Correlation = left > 0 && right > 0 ? cross / std::sqrt(left * right) : 0.0;
    figures.SideToMidDb = PowerRatioDb(side, mid);
    figures.HighShare = EnergyShareAbove(sound, 4000.0);
    return figures;
}

double EnergyShareAbove(const TStereoSound& sound, double cutoffHz) {
    std::vector<double> window(kBlock);
    for (size_t i = 0; i < kBlock; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(kBlock));
    // For 4000 Hz at 44100 Hz, 4000 × 4096 / 44100 = 371.5, rounded up to bin 372, which sits at
    // about 4005 Hz.
    const size_t firstHigh = static_cast<size_t>(std::ceil(cutoffHz * double(kBlock) / sound.Rate));
    double high = 0, total = 0;
    std::vector<std::complex<double>> spectrum(kBlock);
    // Only whole blocks are analysed; a tail shorter than kBlock frames is ignored.
    for (size_t start = 0; start + kBlock <= sound.FrameCount(); start += kBlock) {
        for (int channel = 0; channel < 2; ++channel) {
            for (size_t i = 0; i < kBlock; ++i)
                spectrum[i] = sound.Samples[2 * (start + i) + size_t(channel)] * window[i];
            Fft(spectrum);
            // Bins 1 .. N/2 are the real signal's spectrum; the Nyquist bin is counted once.
            for (size_t k = 1; k <= kBlock / 2; ++k) {
                const double power = std::norm(spectrum[k]);
                total += power;
                if (k >= firstHigh)
                    high += power;
            }
        }
    }
    return total > 0 ? high / total : 0.0;
}

double MedianLevelDifferenceDb(const TStereoSound& louder, const TStereoSound& quieter,
                               double windowSeconds) {
    assert(louder.Rate == quieter.Rate);
    // The window counts interleaved samples, so it is the frame count doubled; 1.0 s at 44100 Hz
    // gives 88200. Because this is even, every window starts on a left sample.
    const size_t window = 2 * static_cast<size_t>(windowSeconds * louder.Rate);
    const size_t length = std::min(louder.Samples.size(), quieter.Samples.size());
    std::vector<double> differences;
    // The window > 0 test stops a zero-length window from looping forever.
    for (size_t from = 0; window > 0 && from + window <= length; from += window) {
        const double a = Dbfs(RmsOf(louder.Samples, from, from + window));
        const double b = Dbfs(RmsOf(quieter.Samples, from, from + window));
        if (a > kQuietDbfs && b > kQuietDbfs)
            differences.push_back(a - b);
    }
    if (differences.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const size_t middle = differences.size() / 2;
    // nth_element places the upper-middle value and leaves nothing larger before it. For an even
    // count, the lower-middle is the largest of the first half; for example {1,3,5,7} gives (5 +
    // 3) / 2 = 4.
    std::nth_element(differences.begin(), differences.begin() + long(middle), differences.end());
    double median = differences[middle];
    if (differences.size() % 2 == 0) {
        median = (median + *std::max_element(differences.begin(), differences.begin() + long(middle))) / 2;
    }
    return median;
}

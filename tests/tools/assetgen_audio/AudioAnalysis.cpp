/*
 * Renders XM module bytes to 16-bit stereo through libopenmpt and measures the result:
 * RenderModule fills interleaved frames, LeftChannel cuts one side between two times, and Rms,
 * Peak, EstimatePitchHz and ZeroCrossingHz reduce a mono span to a level or a frequency. The
 * functions share no state, but the rate given to the measurers must match the rate the samples
 * were rendered at.
 */
#include "AudioAnalysis.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <libopenmpt/libopenmpt.hpp>
#include <string>

Rendered RenderModule(const std::vector<std::uint8_t>& bytes, double seconds, int repeatCount) {
    openmpt::module module(bytes);
    module.set_repeat_count(repeatCount);
    Rendered out{{}, module.get_duration_seconds()};
    // The frame count is truncated; zero seconds renders nothing, so only the song's duration
    // comes back.
    const auto frames = static_cast<std::size_t>(seconds * kRenderRate);
    out.stereo.resize(frames * 2);
    std::size_t done = 0;
    while (done < frames) {
        // At most 4096 frames per call; a return of zero means playback ended, and the buffer is
        // then shrunk to the frames actually rendered.
        const std::size_t want = std::min<std::size_t>(4096, frames - done);
        const std::size_t got =
            module.read_interleaved_stereo(kRenderRate, want, out.stereo.data() + done * 2);
        if (got == 0) {
            break;
        }
        done += got;
    }
    out.stereo.resize(done * 2);
    return out;
}

std::vector<std::int16_t> LeftChannel(const std::vector<std::int16_t>& stereo, double fromSeconds,
                                      double toSeconds, int rate) {
    const std::size_t frames = stereo.size() / 2;
    // Both bounds are clamped to the frame count, so times past the end, or a start after the
    // finish, give a shorter or empty result.
    const auto from = std::min(frames, static_cast<std::size_t>(fromSeconds * rate));
    const auto to = std::min(frames, static_cast<std::size_t>(toSeconds * rate));
    std::vector<std::int16_t> left;
    for (std::size_t i = from; i < to; ++i) {
        left.push_back(stereo[i * 2]);
    }
    return left;
}

double Rms(std::span<const std::int16_t> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

double EstimatePitchHz(std::span<const std::int16_t> mono, int rate) {
    // At 22050 Hz the lags run from 11 to 551 samples, about 2005 Hz down to 40 Hz.
    const int minLag = rate / 2000;
    const int maxLag = rate / 40;
    // Input shorter than maxLag leaves n at zero or below, so every score stays 0.
    const auto n = static_cast<int>(mono.size()) - maxLag;
    std::vector<double> score(static_cast<std::size_t>(maxLag + 1), 0.0);
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double cross = 0.0, a = 0.0, b = 0.0;
        for (int i = 0; i < n; ++i) {
            const double x = mono[static_cast<std::size_t>(i)];
            const double y = mono[static_cast<std::size_t>(i + lag)];
            cross += x * y;
            a += x * x;
            b += y * y;
        }
        // The small constant keeps silence from dividing by zero.
        score[static_cast<std::size_t>(lag)] = cross / std::sqrt(a * b + 1e-9);
    }
    // The first lag that comes close to the best correlation is the period (later ones are multiples).
    const double best = *std::max_element(score.begin(), score.end());
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        const double s = score[static_cast<std::size_t>(lag)];
        if (s > 0.9 * best && s >= score[static_cast<std::size_t>(lag - 1)] &&
            s >= score[static_cast<std::size_t>(lag + 1)]) {
            // Parabolic interpolation around the peak for a sub-sample period.
            const double l = score[static_cast<std::size_t>(lag - 1)];
            const double r = score[static_cast<std::size_t>(lag + 1)];
            // For l = 0.8, s = 1.0, r = 0.9 the shift is 0.5 * -0.1 / -0.3, about 0.167 of a
            // sample.
            const double shift = 0.5 * (l - r) / (l - 2.0 * s + r);
            return rate / (lag + shift);
        }
    }
    return 0.0;
}

double ZeroCrossingHz(std::span<const std::int16_t> mono, int rate) {
    double first = -1.0, last = -1.0;
    int count = 0;
    for (std::size_t i = 1; i < mono.size(); ++i) {
        if (mono[i - 1] < 0 && mono[i] >= 0) {
            // Linear interpolation of the crossing point.
            const double at =
                static_cast<double>(i - 1) + static_cast<double>(-mono[i - 1]) / (mono[i] - mono[i - 1]);
            if (first < 0.0) {
                first = at;
            } else {
                ++count;
            }
            last = at;
        }
    }
    // count excludes the first crossing, so it counts whole periods between first and last; three
    // periods over 150 samples at 22050 Hz give 441 Hz.
    return count > 0 ? count * rate / (last - first) : 0.0;
}
